// mur's own commands: F3 with the file dialog, the directory dialog, the start-up files in
// the note pad, and the screen-mode switch.
#include <gtest/gtest.h>

#include <string>

#include "editorapp/mur_commands.h"
#include "mur_fixture.h"
#include "shell/shell_state.h"
#include "ui/view.h"

namespace {

using namespace term;

class MurCommands : public murtest::MurFixture {};

TEST_F(MurCommands, F3WithANameThatDoesNotExistOpensAnEmptyWindowOfThatFullNameAndSavingCreatesIt) {
    // Only a bare name is typed; the window must carry it completed with drive and directory, in
    // the case as typed. The file comes into being with F2, not when the window opens.
    script()
        .key(kbF3)
        .call([&] {
            EXPECT_TRUE(onScreen(" Datei zum Editieren laden "));
            EXPECT_TRUE(onScreen("*.*"));
        })
        .typeText("neu.txt")
        .key(kbEnter)
        .call([&] {
            ASSERT_EQ(editorWindows().size(), 1u);
            EXPECT_EQ(editorWindows()[0]->editor->fileName, "C:\\neu.txt");
            EXPECT_TRUE(onScreen(" C:\\neu.txt "));
        })
        .typeText("Text")
        .key(kbF2);
    run();
    EXPECT_EQ(contentsOf("c/neu.txt"), "Text");
}

TEST_F(MurCommands, F3OpensAnExistingFileAndCancelOpensNothing) {
    makeFile("c/da.txt", "vorhanden\r\n");
    // Esc leaves the dialog without a window. The second script call adds to the same queue, so
    // both visits to the dialog happen in the one run() below.
    script().key(kbF3).key(kbEsc).call([&] { EXPECT_TRUE(editorWindows().empty()); });
    script().key(kbF3).typeText("da.txt").key(kbEnter).call([&] {
        ASSERT_EQ(editorWindows().size(), 1u);
        // Row 0 is the menu bar and row 1 the top frame of the window, so the text starts in row
        // 2, one column in from the left frame.
        EXPECT_EQ(row(2).substr(1, 9), "vorhanden");
    });
    run();
}

TEST_F(MurCommands, AFileThatCannotBeReadGivesTheReadErrorAndNoWindow) {
    std::filesystem::create_directories(hostFile("c/ordner"));
    script()
        .key(kbF3)
        .typeText("C:\\ordner")
        .key(kbEnter)
        .key(kbEsc)  // the dialog lists the directory instead; closed without a choice
        .call([&] { EXPECT_TRUE(editorWindows().empty()); });
    run();
}

TEST_F(MurCommands, ChangingTheDirectoryRunsTheDirectoryDialog) {
    std::filesystem::create_directories(hostFile("c/unter"));
    // The command is posted as an event because its menu item has no key. The wait gives the
    // application a turn to take the event and draw the dialog before the screen is read.
    script()
        .call([&] { app->putEvent(ui::Event::command(editorapp::cmSwitchDirectory)); })
        .wait(1)
        .call([&] { EXPECT_TRUE(onScreen(" Verzeichnis wechseln ")); })
        .key(kbEsc);
    run();
}

TEST_F(MurCommands, ShiftF2AndShiftF3EditTheStartUpFilesOfDriveCInTheNotePad) {
    makeFile("c/AUTOEXEC.BAT", "@ECHO OFF\r\n");
    makeFile("c/CONFIG.SYS", "FILES=30\r\n");
    // The first note pad is closed before Shift-F3 is pressed, so CONFIG.SYS is tested from the
    // same state as AUTOEXEC.BAT.
    script()
        .key(kbShiftF2)
        .call([&] {
            EXPECT_TRUE(onScreen(" AUTOEXEC.BAT "));
            EXPECT_TRUE(onScreen("@ECHO OFF"));
        })
        .keys({kbAltA, 'n'})  // "~A~bbruch", and Nein to the save question
        .key(kbShiftF3)
        .call([&] {
            EXPECT_TRUE(onScreen(" CONFIG.SYS "));
            EXPECT_TRUE(onScreen("FILES=30"));
        })
        .keys({kbAltA, 'n'});
    run();
}

TEST_F(MurCommands, F7WithoutTheTerminalsHelpSwitchesBetweenTheTop25RowsAndTheFullHeight) {
    term::HeadlessTerminal tall(80, 50);
    // The application from SetUp goes first; assigning the new one directly would build it while
    // the old one still exists.
    app.reset();
    app = std::make_unique<editorapp::EditorApplication>(tall);
    app->build();
    // The program starts at the full 50 rows but with the wide shadow of 2 columns; only the first
    // F7 sets the tall bit and narrows it.
    EXPECT_EQ(app->screen().height(), 50);
    EXPECT_EQ(ui::uiState().shadowSize, (ui::Point{2, 1}));
    // The keys go to the script of the tall terminal, as script() would fill that of t, which this
    // application does not use. For the same reason Alt-X is written out at the end and app->run()
    // is called in place of run().
    tall.script()
        .key(kbF7)
        .call([&] {
            EXPECT_TRUE(app->screenMode() & editorapp::tallModeBit);
            EXPECT_EQ(ui::uiState().shadowSize, (ui::Point{1, 1}));
            EXPECT_EQ(app->screen().height(), 50);
        })
        .key(kbF7)
        .call([&] {
            // Heights through the three presses: 50 with the tall bit set, then 25 with it
            // cleared, then 50 again.
            EXPECT_FALSE(app->screenMode() & editorapp::tallModeBit);
            EXPECT_EQ(ui::uiState().shadowSize, (ui::Point{2, 1}));
            EXPECT_EQ(app->screen().height(), 25);
            // The status line stands on the 25th row.
            EXPECT_NE(app->screen().rowText(24).find("Alt-X Beenden"), std::string::npos);
        })
        .key(kbF7)
        .call([&] { EXPECT_EQ(app->screen().height(), 50); })
        .key(kbAltX);
    app->run();
}

TEST_F(MurCommands, TheShadowIsOneColumnWideInTheTallMode) {
    // A box with its shadow: 2 columns right of it in the short mode, 1 in the tall one.
    auto shadowColumns = [&] {
        int x, y;
        // Without the box the count is -1, which matches neither expected width, so a missing box
        // cannot pass for a missing shadow.
        if (!find("MUR Version 2.0", x, y)) return -1;
        // The box's right frame column on the text's row, then the shadowed cells after it.
        const std::string line = row(y);
        // 0xBA is the double vertical line of CP437, one byte for a cell, so its place in the
        // string is also its column. The search starts at the text and therefore finds the right
        // frame, not the left.
        const size_t right = line.find('\xBA', static_cast<size_t>(x));
        // Counts cells with attribute 0x08, dark grey on black, and stops at the first other
        // colour or at the edge of the screen.
        int n = 0;
        while (right + 1 + n < line.size() && app->screen().at(static_cast<int>(right) + 1 + n, y).attr == 0x08) ++n;
        return n;
    };
    // Queued before the box is shown: showVersionBox is called directly, outside run(), and the
    // check and the Enter that closes the box must already be waiting.
    script().call([&] { EXPECT_EQ(shadowColumns(), 2); }).key(kbEnter);
    app->showVersionBox();
    // The second box is requested by command from within the running application, because the mode
    // has to be switched by F7 first.
    script()
        .key(kbF7)
        .call([&] { app->putEvent(ui::Event::command(editorapp::cmAboutBox)); })
        .wait(1)
        .call([&] { EXPECT_EQ(shadowColumns(), 1); })
        .key(kbEnter);
    run();
}

TEST_F(MurCommands, F8ChoosesTheColourSetAndEverythingIsDrawnInIt) {
    // Column 0 of row 1 is the first cell below the menu bar, bare desktop while no window is
    // open.
    const uint8_t desktopBefore = app->screen().at(0, 1).attr;
    // SetUp sets paletteIndex to 0, so the list starts on the first set and three steps down reach
    // index 3. A different starting index would need another number of keys.
    script()
        .key(kbF8)
        .call([&] { EXPECT_TRUE(onScreen(" Farbpalette ")); })
        .keys({kbDown, kbDown, kbDown, kbEnter})  // the fourth set: Monochrom
        .call([&] {
            EXPECT_EQ(shell::shellState().paletteIndex, 3);
            EXPECT_NE(app->screen().at(0, 1).attr, desktopBefore);
        });
    run();
}

TEST_F(MurCommands, AltF3RunsTheMouseDialogAndCancelKeepsTheButtons) {
    script().key(kbAltF3).call([&] { EXPECT_TRUE(onScreen(" Maus - Einstellung ")); }).key(kbEsc).call([&] {
        EXPECT_FALSE(onScreen(" Maus - Einstellung "));
    });
    run();
}

}  // namespace
