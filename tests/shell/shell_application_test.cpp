/*
 * Runs the shell on a scripted headless terminal and checks which procedures and hooks the keys
 * and clicks reach. A test queues steps, then calls runShell, which plays them until a quit
 * command ends the loop. Results come back through file-level counters and vectors, since
 * procedures and hooks are handed over as plain functions. Hooks must be set before runShell, and
 * the run resets the shell state when it ends. The last test checks the mouse action codes without
 * running anything.
 */
#include "shell/shell_application.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/shell_declarations.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "shell/standard_commands.h"
#include "terminal/headless_terminal.h"
#include "ui/commands.h"
#include "ui/menu_bar.h"

namespace shell {
namespace {

int runs = 0;
int hiddenRuns = 0;
int idlePasses = 0;
bool menuWasActive = false;
std::vector<uint8_t> mouseActions;
std::vector<uint16_t> keys;

// Samples the menu bar while the procedure runs, so the test can tell afterwards whether the hot
// key went through an open menu. With no current application or menu bar the flag becomes false.
void countRun() {
    ++runs;
    auto* app = ui::Application::current();
    menuWasActive = app && app->menuBar() && app->menuBar()->active();
}
void countHidden() { ++hiddenRuns; }
void countIdle() { ++idlePasses; }
// Hooks get no arguments, so the action code must be in the shell state before the hook is called.
void recordMouse() { mouseActions.push_back(shellState().lastMouseAction); }
void recordKey() { keys.push_back(shellState().lastKeyCode); }

// A small tree: one menu with a hot-keyed item and quit; an invisible status key.
class ShellRun : public ::testing::Test {
protected:
    void SetUp() override {
        resetShell();
        runs = hiddenRuns = idlePasses = 0;
        menuWasActive = false;
        mouseActions.clear();
        keys.clear();
        addSubmenu("~F~ile");                                            // 1
        addMenuItem("~R~un it", "Shift-F1", term::kbShiftF1, countRun);  // 2 -> 102
        addMenuItem("~Q~uit", "Alt-X", term::kbAltX, stdQuit);           // 3
        addStatusKey("", term::kbF7, countHidden);                       // 4 -> 104
        addStatusKey("~Alt-X~ Exit", term::kbAltX, stdQuit);             // 5
    }
    void TearDown() override { resetShell(); }

    // Column and row of the menu title "File".
    void titlePosition(int& x, int& y) {
        // The title is on screen only once the run has drawn it, so the search is a script step.
        // It writes x and y during the run: the caller's variables must outlive it, and only later
        // steps may read them.
        t.script().call([&] { ASSERT_TRUE(t.findText("File", &x, &y)) << t.dump(); });
    }

    term::HeadlessTerminal t;
};

TEST_F(ShellRun, HotKeyRunsItsProcedureWithoutOpeningTheMenuAndAltXEndsTheRun) {
    t.script()
        .key(term::kbShiftF1)
        .call([&] {
            EXPECT_EQ(runs, 1);
            EXPECT_FALSE(t.screenContains("Run it")) << t.dump();
        })
        .key(term::kbAltX);
    runShell(t);  // a run that did not end would exhaust the script and throw
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(menuWasActive);
}

TEST_F(ShellRun, MenuItemChosenFromTheOpenMenuRunsTheProcedure) {
    t.script()
        .key(term::kbAltF)
        .call([&] { EXPECT_TRUE(t.screenContains("Run it")) << t.dump(); })
        .key(term::kbEnter)
        .key(term::kbAltF)
        .typeText("q");
    runShell(t);
    EXPECT_EQ(runs, 1);
}

TEST_F(ShellRun, InvisibleStatusKeyStillFires) {
    // An empty text leaves nothing to draw or click, yet both F7 presses count.
    t.script().key(term::kbF7).key(term::kbF7).key(term::kbAltX);
    runShell(t);
    EXPECT_EQ(hiddenRuns, 2);
}

TEST_F(ShellRun, RightButtonClickIsDiscardedLeftClickOpensTheMenu) {
    shellState().mouseHook = recordMouse;
    int x = 0, y = 0;
    titlePosition(x, y);
    // Queuing these clicks directly would pass x and y while they are still 0. Inside a call step
    // they are read after titlePosition's step has filled them.
    t.script().call([&] {
        t.script().mouseClick(x, y, term::mbRightButton).call([&] {
            EXPECT_FALSE(t.screenContains("Run it")) << t.dump();
            // The press never arrives; only the release of button 2 does.
            EXPECT_EQ(mouseActions, std::vector<uint8_t>{4});
        });
        t.script()
            .mouseClick(x, y, term::mbLeftButton)
            .call([&] { EXPECT_TRUE(t.screenContains("Run it")) << t.dump(); })
            .key(term::kbEsc)
            .key(term::kbEsc)
            .key(term::kbAltX);
    });
    runShell(t);
}

// The status line looks at clicks before anyone else does; they must be filtered there too.
TEST_F(ShellRun, RightOrTwoButtonClickOnAStatusKeyDoesNotFireIt) {
    addStatusKey("~F6~ Count", term::kbF6, countHidden);
    t.script().call([&] {
        int x = 0, y = 0;
        ASSERT_TRUE(t.findText("Count", &x, &y)) << t.dump();
        // The second click holds both buttons. Containing the left button is not enough, so the
        // count stays 0 until the plain left click.
        t.script()
            .mouseClick(x, y, term::mbRightButton)
            .mouseClick(x, y, term::mbLeftButton | term::mbRightButton)
            .call([&] { EXPECT_EQ(hiddenRuns, 0); })
            .mouseClick(x, y, term::mbLeftButton)
            .call([&] { EXPECT_EQ(hiddenRuns, 1); })
            .key(term::kbAltX);
    });
    runShell(t);
    EXPECT_EQ(hiddenRuns, 1);
}

TEST_F(ShellRun, UnhandledKeysReachTheKeyHookAndIdlePassesTheIdleHook) {
    shellState().keyHook = recordKey;
    shellState().idleHook = countIdle;
    // Alt-X is bound to quit and therefore missing from the recorded keys. The 200 ms wait gives
    // the loop passes without an event, which is when the idle hook runs.
    t.script().typeText("z").wait(200).key(term::kbCtrlF9).key(term::kbAltX);
    runShell(t);
    EXPECT_EQ(keys, (std::vector<uint16_t>{uint16_t{0x2C7A}, term::kbCtrlF9}));
    EXPECT_GT(idlePasses, 0);
}

TEST_F(ShellRun, RunResetsTheShellAfterwards) {
    shellState().idleHook = countIdle;
    t.script().key(term::kbAltX);
    runShell(t);
    EXPECT_EQ(shellState().declarationCount, 0);
    EXPECT_TRUE(shellState().commandRegistry.bindings().empty());
    EXPECT_TRUE(declaredMenuBar().items.empty());
    EXPECT_TRUE(declaredStatusKeys().empty());
    EXPECT_EQ(shellState().idleHook, doNothing);
}

TEST(MouseAction, PressReleaseDragAndRepeatCodes) {
    struct Case {
        uint16_t what;
        uint8_t buttons;
        uint8_t action;
    };
    // A press gives its button mask, a release the mask plus 2: releasing button 2 gives 4. Code 3
    // is thus both a two-button press and a left release.
    const Case cases[] = {
        {ui::evMouseDown, 1, 1}, {ui::evMouseDown, 2, 2}, {ui::evMouseDown, 3, 3},
        {ui::evMouseUp, 1, 3},   {ui::evMouseUp, 2, 4},   {ui::evMouseMove, 1, 6},
        {ui::evMouseMove, 0, 0}, {ui::evMouseAuto, 1, 7}, {ui::evKeyDown, 0, 0},
    };
    for (const Case& c : cases) {
        ui::Event e = ui::Event::mouseEvent(c.what, {3, 4}, c.buttons);
        // The cast makes the buttons print as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(mouseActionOf(e), c.action) << "what " << c.what << " buttons " << int(c.buttons);
    }
}

}  // namespace
}  // namespace shell
