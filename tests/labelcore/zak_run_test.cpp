/*
 * Runs the whole program on a headless terminal and checks what the user would see on the screen.
 * A test first queues keys and check callbacks in the terminal's script, and nothing happens until
 * runZak plays that queue, so whatever the callbacks capture by reference must live until runZak
 * returns. The queue has to end with a way out of the program, Alt-X or the menu item Ende. The
 * shell's state is global, so the fixture resets it before and after a test. A failed ASSERT
 * inside a callback leaves just that callback; the rest of the script still plays.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "help_compiler/help_source.h"
#include "host/scratch_directory.h"
#include "labelcore/zak_program.h"
#include "shell/application_palettes.h"
#include "shell/message_boxes.h"
#include "shell/shell_declarations.h"
#include "shell/shell_state.h"
#include "terminal/headless_terminal.h"
#include "text/cp437_literal.h"
#include "ui/application.h"
#include "ui/menu_bar.h"

namespace labelcore {
namespace {

using namespace cp437::literals;

namespace fs = std::filesystem;

// Colours of the blue set: menu text normal and highlighted.
constexpr uint8_t menuNormal = 0x70;
constexpr uint8_t menuSelected = 0x4F;

// The command handler is a plain function without arguments, so it reports through these two
// globals; SetUp sets both back.
int diskLabelCommands = 0;
// Starts as true so that a command that never ran cannot pass for one that ran with the menu
// closed.
bool menuOpenDuringCommand = true;

// Notes the state of the menu at the moment the command runs. A missing application or menu bar
// counts as open, so the test fails then instead of passing by accident.
void onDiskLabelCommand() {
    ++diskLabelCommands;
    auto* app = ui::Application::current();
    menuOpenDuringCommand = !app || !app->menuBar() || app->menuBar()->active();
}

// Runs in an empty directory of its own, so no help file is found unless a test puts one.
class ZakRun : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetShell();
        diskLabelCommands = 0;
        menuOpenDuringCommand = true;
        dir = scratch.emplace("zak_run").path();
    }
    // The monochrome tests leave paletteIndex at 3, so it is put back to 0 here; the colour tests
    // expect to start from the blue set.
    void TearDown() override {
        scratch.reset();
        shell::resetShell();
        shell::shellState().paletteIndex = 0;
    }
    // Enter closes the start-up box.
    term::Script& started() { return t.script().key(term::kbEnter); }
    term::HeadlessTerminal t;
    // Optional so that SetUp can create the directory and TearDown can drop it at a fixed point,
    // before the shell is reset.
    std::optional<hosttest::ScratchDirectory> scratch;
    fs::path dir;
};

TEST_F(ZakRun, StartsWithTheInformationBoxOverTheDesktopAndEnterClosesIt) {
    // Queued ahead of started(), so this check runs while the box is still up; the Enter that
    // closes it comes next in the script.
    t.script().call([&] {
        int x = 0, y = 0;
        ASSERT_TRUE(t.findText(" Information ", &x, &y)) << t.dump();
        EXPECT_TRUE(t.screenContains("ZAK V7.0   ")) << "inside the box, not only on the menu row";
        EXPECT_TRUE(t.screenContains("Copyright (C) 1993")) << t.dump();
        EXPECT_TRUE(t.rowText(0).find("Option") != std::string::npos) << "the desktop is behind it";
    });
    started().call([&] { EXPECT_FALSE(t.screenContains(" Information ")) << t.dump(); }).key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
}

TEST_F(ZakRun, AltXEndsTheProgramWithExitCodeZero) {
    started().key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
}

TEST_F(ZakRun, EndeChosenInTheOptionMenuEndsTheProgram) {
    started().key(term::kbAltO).typeText("e");
    EXPECT_EQ(runZak(t), 0);
}

TEST_F(ZakRun, AltOOpensOptionWithItsFirstItemHighlighted) {
    started()
        .key(term::kbAltO)
        .call([&] {
            // findText gives the column and row where the text begins, so the two positions also
            // show that Maus is the item directly below Farbpalette.
            int x = 0, y = 0, mx = 0, my = 0;
            ASSERT_TRUE(t.findText("Farbpalette", &x, &y)) << t.dump();
            ASSERT_TRUE(t.findText("Maus", &mx, &my)) << t.dump();
            EXPECT_EQ(my, y + 1);
            EXPECT_EQ(t.attrAt(x + 1, y), menuSelected) << t.dump();  // 'a', not the hot letter
            EXPECT_EQ(t.attrAt(mx + 1, my), menuNormal);
            EXPECT_TRUE(t.screenContains("Alt-F3"));
        })
        .key(term::kbEsc)
        .key(term::kbEsc)
        .key(term::kbAltX);
    runZak(t);
}

TEST_F(ZakRun, ShiftF1FiresCommand120WithoutOpeningAMenu) {
    // Bound ahead of the tree: the first binding of a number is the one that runs.
    shell::shellState().commandRegistry.insert({onDiskLabelCommand, 120});
    started()
        .key(term::kbShiftF1)
        .call([&] { EXPECT_FALSE(t.screenContains("Diskettenetikett")) << t.dump(); })
        .key(term::kbAltX);
    runZak(t);
    EXPECT_EQ(diskLabelCommands, 1);
    // The screen check in the script runs after the command and would miss a menu that had opened
    // and closed again by then; the value noted by the handler covers that moment.
    EXPECT_FALSE(menuOpenDuringCommand);
}

// Attributes of the views on the screen, where each lies at the first start.
struct ScreenColours {
    // The order matters: coloursOf, blueSet and monochromeSet all fill these fields by position,
    // so a field moved or added here must be moved or added in all three.
    uint8_t desktop, menuText, menuHotKey, clock, productLabel, statusText, statusHotKey, freeMemory, boxFrame;
    bool operator==(const ScreenColours&) const = default;
};
// Lets a failed comparison print readable colours. The casts to int are needed because a uint8_t
// would be written as a character instead of a hex number.
std::ostream& operator<<(std::ostream& os, const ScreenColours& c) {
    return os << std::hex << "desktop " << int(c.desktop) << " menu " << int(c.menuText) << "/" << int(c.menuHotKey)
              << " clock " << int(c.clock) << " label " << int(c.productLabel) << " status " << int(c.statusText) << "/"
              << int(c.statusHotKey) << " memory " << int(c.freeMemory) << " box frame " << int(c.boxFrame);
}

// A wait box stands on the desktop as a window would; its frame is at (wx, wy).
ScreenColours coloursOf(const term::HeadlessTerminal& t, int wx, int wy) {
    // "  ≡  ~O~ption": hot letter at column 5, 'p' at 6; " ~Alt-X~ Beenden": 'A' at 1, 'B' at 7
    return {t.attrAt(0, 5),  t.attrAt(6, 0),  t.attrAt(5, 0),   t.attrAt(61, 0), t.attrAt(71, 0),
            t.attrAt(7, 24), t.attrAt(1, 24), t.attrAt(78, 24), t.attrAt(wx, wy)};
}

// Samples the screen colours twice in one run, before the palette dialog opens and after it has
// closed. The keys passed to switchWith must include the one that closes the dialog, since the
// second sample expects it gone.
class ZakColours : public ZakRun {
protected:
    // Shows a wait box, switches with keys in the palette dialog, reads the colours.
    void switchWith(std::initializer_list<uint16_t> keys) {
        started()
            .call([&] {
                // The wait box stays up during the whole switch, so that a window frame is among
                // the views whose colours are compared.
                shell::showWaitBox("Bitte warten Sie einen Moment", "Hinweis");
                ASSERT_TRUE(t.findText("Hinweis", &wx, &wy)) << t.dump();
                wx -= 2;  // the frame's line left of the title
                before = coloursOf(t, wx, wy);
                invalidatesBefore = t.invalidateCount();
            })
            .key(term::kbF8)
            .call([&] { ASSERT_TRUE(t.screenContains("Farbpalette")) << t.dump(); });
        // Appends to the same queue as the chain above, so these keys arrive once the dialog has
        // been seen and before the second sample is taken.
        for (uint16_t k : keys) t.script().key(k);
        t.script()
            .call([&] {
                EXPECT_FALSE(t.screenContains("Farbpalette")) << t.dump();
                after = coloursOf(t, wx, wy);
                // Matching colours cannot prove a redraw when the dialog is cancelled, as before
                // and after are then equal; the growing count of invalidations does.
                EXPECT_GT(t.invalidateCount(), invalidatesBefore) << "every cell sent again";
                // Closed only after the sample: without the box, the cell at (wx, wy) would no
                // longer be its frame.
                shell::closeWaitBox();
            })
            .key(term::kbAltX);
        runZak(t);
    }
    // Members, not locals, because the first callback sets them and the later one reads them. The
    // frame is looked up once, which relies on the box staying where it is.
    int wx = 0, wy = 0, invalidatesBefore = 0;
    ScreenColours before{}, after{};
};

// desktop, menu text/hot key, clock, label, status text/hot key, free memory, active frame
constexpr ScreenColours blueSet{0x09, 0x70, 0x74, 0x74, 0x4F, 0x70, 0x74, 0x74, 0x70};
// Uses three attributes only: 0x07 is light gray on black, 0x70 black on light gray and 0x7F white
// on light gray.
constexpr ScreenColours monochromeSet{0x70, 0x70, 0x7F, 0x7F, 0x07, 0x70, 0x7F, 0x7F, 0x7F};

TEST_F(ZakColours, MonochromChosenWithOkRedrawsEveryViewInGray) {
    switchWith({'m', term::kbEnter});
    EXPECT_EQ(before, blueSet);
    EXPECT_EQ(after, monochromeSet);
    EXPECT_EQ(shell::shellState().paletteIndex, 3);
}

// The m picks another palette before Esc drops the choice, so this shows that a selection made in
// the dialog has no effect until it is confirmed.
TEST_F(ZakColours, CancellingTheDialogChangesNothingButStillRedraws) {
    switchWith({'m', term::kbEsc});
    EXPECT_EQ(before, blueSet);
    EXPECT_EQ(after, blueSet);
    EXPECT_EQ(shell::shellState().paletteIndex, 0);
}

TEST_F(ZakRun, ATerminalWithoutColoursStartsInTheMonochromeSet) {
    // Only the desktop colour is used here, so the frame position (0, 0) is just a filler and no
    // wait box is needed.
    started().call([&] { EXPECT_EQ(coloursOf(t, 0, 0).desktop, 0x70) << t.dump(); }).key(term::kbAltX);
    runZak(t, false);
    EXPECT_EQ(shell::shellState().paletteIndex, 3);
}

// F1 is pressed twice but Enter once: had the second F1 put up another box, the message would
// still be on the screen after that single Enter.
TEST_F(ZakRun, F1WithoutAHelpFileShowsTheErrorBoxOnlyOnce) {
    const char* message = "Hilfedatei konnte nicht geöffnet werden!"_cp.data();
    started()
        .key(term::kbF1)
        .call([&] {
            int x = 0, y = 0;
            ASSERT_TRUE(t.findText(message, &x, &y)) << t.dump();
            // 40 characters: a 44-wide box without a title, its top frame line two rows up
            EXPECT_EQ(t.rowText(y - 2).substr(18, 44), "╔═[■]"_cp.data() + std::string(38, "═"_cp[0]) + "╗"_cp.data())
                << t.dump();
        })
        .key(term::kbF1)  // ignored while the box is up
        .key(term::kbEnter)
        .call([&] { EXPECT_FALSE(t.screenContains(message)) << t.dump(); })
        .key(term::kbAltX);
    runZak(t);
}

// A help file of three topics in the current directory: the desktop, the title
// "Etikett-~A~" (19) and its second item (21), which leads back to the desktop.
void writeFixtureHelp(const fs::path& dir) {
    const helpc::CompiledHelp help =
        helpc::compileHelpSource(".topic 0 desktop\nDer Desktop. Weiter zu {Etikett A:19} und {hier:21}.\n"
                                 ".topic 19\nDas Menü Etikett-A.\n"
                                 ".topic 21\nDas 5¼-Zoll-Etikett. {Zurück:desktop}\n");
    // On a compile error this returns from the helper alone, before a file is written; the calling
    // test goes on and its help checks fail too.
    ASSERT_TRUE(help.errors.empty());
    const std::string bytes = helpc::writeHelpFile(help.topics);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // runZak can open it. Binary mode keeps the bytes from being changed as text.
    std::ofstream(dir / "zak-7-0.hlp", std::ios::binary) << bytes;
}

// The help window is 52 x 18, centred on the desktop (rows 1 ... 23): columns 14 ... 65,
// rows 3 ... 20; the viewer two columns and one row inside.
constexpr int helpLeft = 14, helpTop = 3;

// Looks in the row where the help window has its top frame, and for the title with a frame line on
// both sides, so the word Hilfe elsewhere on the screen does not count.
bool helpWindowOpen(const term::HeadlessTerminal& t) {
    return t.rowText(helpTop).find("═ Hilfe ═"_cp) != std::string::npos;
}

// Compares the start of the viewer's first line, from column 16 of row 4, and ignores what
// follows. Text beyond ASCII must be given in CP437, one byte for each column, or the lengths
// would not agree.
bool helpWindowShows(const term::HeadlessTerminal& t, const std::string& text) {
    return t.rowText(helpTop + 1).substr(helpLeft + 2, text.size()) == text;
}

// Esc is pressed once after two F1, so a second help window would still be there when the script
// checks that none is open.
TEST_F(ZakRun, F1OnTheDesktopShowsTopicZeroInTheCyanHelpWindow) {
    writeFixtureHelp(dir);
    started()
        .key(term::kbF1)
        .call([&] {
            const std::string top = t.rowText(helpTop);
            EXPECT_EQ(top.substr(helpLeft, 1), "╔"_cp) << t.dump();
            EXPECT_EQ(top.substr(helpLeft + 51, 1), "╗"_cp) << t.dump();
            EXPECT_NE(top.find(" Hilfe "), std::string::npos) << t.dump();
            EXPECT_EQ(t.rowText(helpTop + 17).substr(helpLeft, 1), "╚"_cp) << t.dump();
            EXPECT_TRUE(helpWindowShows(t, "Der Desktop. Weiter zu Etikett A und hier.")) << t.dump();
            // cyan window: active frame, text, the selected reference, another one, the bar
            EXPECT_EQ(t.attrAt(helpLeft, helpTop), 0x3F);
            EXPECT_EQ(t.attrAt(helpLeft + 2, helpTop + 1), 0x30);
            // The braces and link targets are not shown, so in the visible line "Etikett A" begins
            // at offset 23 and "hier" at offset 37. The first reference is selected when the topic
            // opens, and Tab moves the selection to the next.
            EXPECT_EQ(t.attrAt(helpLeft + 2 + 23, helpTop + 1), 0x13);
            EXPECT_EQ(t.attrAt(helpLeft + 2 + 37, helpTop + 1), 0x3F);
            EXPECT_EQ(t.attrAt(helpLeft + 51, helpTop + 1), 0x13);
        })
        .key(term::kbTab)
        .call([&] {
            EXPECT_EQ(t.attrAt(helpLeft + 2 + 23, helpTop + 1), 0x3F) << "no longer selected";
            EXPECT_EQ(t.attrAt(helpLeft + 2 + 37, helpTop + 1), 0x13) << "selected now";
        })
        .key(term::kbF1)  // a second F1 opens nothing more
        .key(term::kbEsc)
        .call([&] { EXPECT_FALSE(helpWindowOpen(t)) << t.dump(); })
        .key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
}

TEST_F(ZakRun, F1InAnOpenMenuShowsTheHighlightedItemsTopicAndEscReturnsToTheMenu) {
    writeFixtureHelp(dir);
    // Filled by a callback during the run and compared in a later one. Row 3 holds the menu's
    // second item and is also where the help window draws its top frame, so an equal row shows
    // that the menu was restored.
    std::string menuBefore;
    started()
        .key(term::kbAltA)
        .key(term::kbDown)
        .call([&] { menuBefore = t.rowText(3); })
        .key(term::kbF1)
        .call([&] { EXPECT_TRUE(helpWindowShows(t, "Das 5¼-Zoll-Etikett. Zurück"_cp.data())) << t.dump(); })
        .key(term::kbEsc)
        .call([&] {
            EXPECT_FALSE(helpWindowOpen(t)) << t.dump();
            EXPECT_EQ(t.rowText(3), menuBefore) << "the menu as it was, its item highlighted";
            EXPECT_EQ(t.attrAt(21, 3), menuSelected) << t.dump();
        })
        .key(term::kbUp)
        .key(term::kbUp)  // past the first item to the last
        .key(term::kbF1)
        .call([&] {
            EXPECT_TRUE(helpWindowShows(t, "")) << t.dump();
            // The last item's topic is not among the three in the fixture file, so the window
            // opens with the note instead of a text.
            EXPECT_TRUE(t.screenContains(" No help available in this context.")) << t.dump();
        })
        .key(term::kbEsc)
        .key(term::kbEsc)
        .key(term::kbEsc)
        .key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
}

TEST_F(ZakRun, EnterInTheHelpWindowFollowsTheSelectedReferenceAndF9ClosesIt) {
    writeFixtureHelp(dir);
    started()
        .key(term::kbF1)
        .key(term::kbEnter)
        .call([&] { EXPECT_TRUE(helpWindowShows(t, "Das Menü Etikett-A."_cp.data())) << t.dump(); })
        .key(term::kbF9)
        .call([&] { EXPECT_FALSE(helpWindowOpen(t)) << t.dump(); })
        .key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
}

// Topic 0 of 30 fixed lines "Zeile 1" ... "Zeile 30": the viewer shows 16 of them.
TEST_F(ZakRun, TheHelpWindowsBarScrollsTheTopicByKeyboard) {
    std::string source = ".topic 0\n";
    // With 30 lines and 16 visible, the last possible top line is 30 - 16 + 1 = 15. Down moves the
    // top from 1 to 2, PgDn stops at 15 instead of running past the end, a second PgDn changes
    // nothing, and Up goes back to 14.
    for (int i = 1; i <= 30; ++i) source += " Zeile " + std::to_string(i) + "\n";
    const helpc::CompiledHelp help = helpc::compileHelpSource(source);
    ASSERT_TRUE(help.errors.empty());
    std::ofstream(dir / "zak-7-0.hlp", std::ios::binary) << helpc::writeHelpFile(help.topics);
    started()
        .key(term::kbF1)
        .call([&] {
            EXPECT_TRUE(helpWindowShows(t, " Zeile 1")) << t.dump();
            EXPECT_EQ(t.rowText(helpTop + 16).substr(helpLeft + 2, 9), " Zeile 16") << t.dump();
        })
        .key(term::kbDown)
        .call([&] { EXPECT_TRUE(helpWindowShows(t, " Zeile 2")) << t.dump(); })
        .key(term::kbPgDn)
        .call([&] { EXPECT_TRUE(helpWindowShows(t, " Zeile 15")) << "the last line at the bottom " << t.dump(); })
        .key(term::kbPgDn)
        .call([&] { EXPECT_TRUE(helpWindowShows(t, " Zeile 15")) << t.dump(); })
        .key(term::kbUp)
        .call([&] { EXPECT_TRUE(helpWindowShows(t, " Zeile 14")) << t.dump(); })
        .key(term::kbEsc)
        .key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
}

TEST_F(ZakRun, AHelpFileWithoutTopicsShowsTheNoHelpNote) {
    // The file can be opened but holds these four characters and no topic, so F1 must bring the
    // help window with its note, not the box about a file that cannot be opened.
    std::ofstream(dir / "zak-7-0.hlp") << "FBHF";
    started()
        .key(term::kbF1)
        .call([&] {
            EXPECT_FALSE(t.screenContains("Hilfedatei")) << t.dump();
            EXPECT_TRUE(t.screenContains(" No help available in this context.")) << t.dump();
        })
        .key(term::kbEsc)
        .key(term::kbAltX);
    runZak(t);
}

TEST_F(ZakRun, InformationBoxesOfTheMenu) {
    started()
        .key(term::kbAltC)
        .call([&] {
            EXPECT_TRUE(t.screenContains(" Information ")) << t.dump();
            EXPECT_TRUE(t.screenContains("für den Nadeldrucker"_cp)) << t.dump();
        })
        .key(term::kbEnter)
        .key(term::kbAltO)
        .typeText("i")
        .call([&] {
            // The box is centred: (23 - 16) / 2 gives 3 rows below desktop row 1, and (80 - 32) /
            // 2 = 24 is the left column used by the row checks below.
            int x = 0, y = 0;
            ASSERT_TRUE(t.findText(" Programm Info ", &x, &y)) << t.dump();
            // 28-character lines: a 32 x 16 box centred on the desktop, from row 1 + 3
            EXPECT_EQ(y, 4);
            // each line centred in the 30 columns inside the frame
            EXPECT_EQ(t.rowText(6).substr(24, 32), "║  Version     : 7.0           ║"_cp) << t.dump();
            EXPECT_EQ(t.rowText(12).substr(24, 32), "║  Layout      : EGA,VGA,SVGA  ║"_cp);
        })
        .key(term::kbEnter)
        .key(term::kbAltX);
    runZak(t);
}

TEST_F(ZakRun, AccessoryKeysPutTheirWindowsOnTheDesktopWithoutWaiting) {
    struct Case {
        uint16_t key;
        const char* title;
    };
    const Case cases[] = {
        {term::kbAltF4, " Rechner "}, {term::kbAltF5, " Kalender "}, {term::kbAltF6, " ASCII Tabelle "}};
    started();
    // The callbacks run after this loop has ended. They stay valid because c is a reference to an
    // element of cases, which lives until the test returns; a copy for each round would be gone by
    // then.
    for (const Case& c : cases) {
        t.script()
            .key(c.key)
            .call([&] { EXPECT_TRUE(t.screenContains(c.title)) << c.title << "\n"
                                                               << t.dump(); })
            .key(term::kbF9)  // the status key closes the window again
            .call([&] { EXPECT_FALSE(t.screenContains(c.title)) << c.title << "\n"
                                                                << t.dump(); });
    }
    t.script().key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
}

TEST_F(ZakRun, MouseItemOpensTheMouseDialog) {
    // The shortcut opens the dialog directly, with no menu opened first; Esc must close it again
    // before Alt-X ends the run.
    started()
        .key(term::kbAltF3)
        .call([&] { EXPECT_TRUE(t.screenContains(" Maus - Einstellung ")) << t.dump(); })
        .key(term::kbEsc)
        .call([&] { EXPECT_FALSE(t.screenContains("Maus - Einstellung")) << t.dump(); })
        .key(term::kbAltX);
    runZak(t);
}

}  // namespace
}  // namespace labelcore
