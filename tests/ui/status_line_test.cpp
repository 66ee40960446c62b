// Status line: visible and invisible keys, greying, mouse, and keys inside modal loops.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "ui/dialog.h"

using namespace ui;
using uitest::AppFixture;

using StatusLineTest = AppFixture;

TEST_F(StatusLineTest, ShowsVisibleKeysOnlyWithHighlightedKeyNames) {
    script().call([&] {
        EXPECT_EQ(row(24).substr(0, 34), " Alt-X Exit  F10 Menu  F5 Five    ");
        EXPECT_EQ(attr(1, 24), 0x74);  // "Alt-X" shortcut colour
        EXPECT_EQ(attr(7, 24), 0x70);
    });
    runScript();
}

TEST_F(StatusLineTest, KeysFireTheirCommandsAlsoWhenInvisibleButNotWhenDisabled) {
    script().key(term::kbF9).key(term::kbF5);
    script()
        .call([&] { app->disableCommand(uitest::cmFive); })
        .wait(100)
        .call([&] {
            EXPECT_EQ(attr(26, 24), 0x76);  // " F5 Five" greyed after the idle pass
        })
        .key(term::kbF5);
    runScript();
    EXPECT_EQ(app->seen, (std::vector<uint16_t>{uitest::cmHidden, uitest::cmFive}));
}

// Commands turned through a switch grey and ungrey their keys; the views hear of the set only
// when a state turned, not for a command set to the state it had.
TEST_F(StatusLineTest, ACommandSwitchTurnsKeysAndTellsTheViewsOnlyOfATurn) {
    struct Listener : View {
        Listener() : View(Rect()) { eventMask |= evBroadcast; }
        void handleEvent(Event& e) override {
            if (e.what == evBroadcast && e.message.command == cmCommandSetChanged) ++told;
        }
        int told = 0;
    };
    auto& listener = app->insert(std::make_unique<Listener>());
    const auto fiveKey = [&] { return attr(26, 24); };
    uint8_t enabledKey = 0;
    script()
        .call([&] {
            enabledKey = fiveKey();
            CommandSwitch().set(uitest::cmFive, true);
        })
        .wait(100)
        .call([&] {
            EXPECT_EQ(listener.told, 0) << "already enabled";
            CommandSwitch twice;
            twice.set(uitest::cmFive, false);
            twice.set(uitest::cmFive, false);
        })
        .wait(100)
        .call([&] {
            EXPECT_EQ(listener.told, 1);
            EXPECT_EQ(fiveKey(), 0x76);
            CommandSwitch().set(uitest::cmFive, true);
        })
        .wait(100)
        .call([&] {
            EXPECT_EQ(listener.told, 2);
            EXPECT_EQ(fiveKey(), enabledKey);
        });
    runScript();
    EXPECT_NE(enabledKey, 0x76);
}

// With no application running, a switch changes the command set itself.
TEST(CommandSwitchAlone, ChangesTheCommandSet) {
    ASSERT_EQ(Application::current(), nullptr);
    CommandSwitch().set(uitest::cmFive, false);
    EXPECT_FALSE(View::commands().has(uitest::cmFive));
    CommandSwitch().set(uitest::cmFive, true);
    EXPECT_TRUE(View::commands().has(uitest::cmFive));
}

TEST_F(StatusLineTest, ClickOnAKeyFiresItAndOnEmptySpaceNothing) {
    script().mouseClick(25, 24).mouseClick(60, 24).mouseDown(25, 24).mouseUp(60, 24);
    runScript();
    EXPECT_EQ(app->seen, std::vector<uint16_t>{uitest::cmFive});
}

TEST_F(StatusLineTest, KeysReachTheModalDialog) {
    // F10 is the menu command: inside a dialog it reaches the dialog, which ignores it
    auto d = std::make_unique<Dialog>(Rect(0, 0, 20, 6), "D");
    struct Seen : View {
        Seen() : View(Rect()) { setOptions(ofPostProcess, true); }
        void handleEvent(Event& e) override {
            if (e.what == evCommand) commands.push_back(e.message.command);
        }
        std::vector<uint16_t> commands;
    };
    auto& seen = d->insert(std::make_unique<Seen>());
    script().key(term::kbF5).key(term::kbEsc);
    std::vector<uint16_t> commands;
    EXPECT_EQ(app->desktop()->execAndDestroy(std::move(d), [&](Dialog&, uint16_t) { commands = seen.commands; }),
              cmCancel);
    EXPECT_EQ(commands, (std::vector<uint16_t>{uitest::cmFive, cmCancel}));
}

namespace {

// An application that, as the label program does, drops every click but a plain left one
// in its event fetch.
class LeftOnlyApp : public uitest::TestApp {
public:
    using TestApp::TestApp;
    void getEvent(Event& e) override {
        TestApp::getEvent(e);
        if (e.what == evMouseDown && e.mouse.buttons != term::mbLeftButton) e.what = evNothing;
    }
};

}  // namespace

TEST(StatusLineFilter, ADroppedRightClickPressesNoKey) {
    term::HeadlessTerminal terminal;
    LeftOnlyApp app(terminal);
    app.init();
    terminal.script()
        .mouseClick(25, 24, term::mbRightButton)
        .mouseClick(25, 24, term::mbLeftButton | term::mbRightButton)
        .mouseClick(2, 24, term::mbRightButton)  // "Alt-X Exit" must not end the run
        .mouseClick(25, 24)
        .key(term::kbAltX);
    app.run();
    EXPECT_EQ(app.seen, std::vector<uint16_t>{uitest::cmFive});
}
