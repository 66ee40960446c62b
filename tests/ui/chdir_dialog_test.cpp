// The change-directory dialog on the prepared tree: the tree's lines, choosing nodes,
// "~W~echseln", "~Z~urück", O~K~ and the error box for a directory that is not there.
#include "ui/chdir_dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "dir_tree_fixture.h"
#include "host/drive_state.h"
#include "text/cp437.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/dir_tree.h"
#include "ui/input_line.h"

using namespace ui;

namespace {

using namespace cp437::literals;

// CP437 tree characters.
const std::string down = "│"_cp.data(), tee = "├─"_cp.data(), last = "└─"_cp.data();

// Runs the change-directory dialog modally on the prepared tree. A test first queues its keys and
// checks in script(), then calls run(), which plays them inside the dialog's modal loop. The
// checks that need the open dialog therefore sit in call() steps, while the result and the host's
// current directory are checked after run() returns.
class ChDirDialogTest : public uitest::DirTreeFixture {
protected:
    uint16_t run(uint16_t options = cdNormal) {
        auto d = std::make_unique<ChDirDialog>(options, 0);
        // Taken before the move, because execAndDestroy() takes over the dialog and destroys it on
        // closing. The pointer serves the queued steps only and dangles once run() has returned.
        dialog = d.get();
        return app->desktop()->execAndDestroy(std::move(d));
    }
    std::vector<std::string> treeTexts() {
        std::vector<std::string> texts;
        // The tree's texts are UTF-8 (names are the host's); compared here as CP437.
        for (int i = 0; i < dialog->tree()->range(); ++i) texts.push_back(cp437::fromUtf8(dialog->tree()->getText(i)));
        return texts;
    }
    // The stock error box (40 x 9, centred on the desktop): title row 8, text from (23, 10).
    void expectErrorBox() {
        // Queue this directly after the key that provokes the error. The closing Enter dismisses
        // the box, so the steps queued next reach the dialog again.
        script()
            .call([this] {
                // The box's own columns: (80 - 40) / 2 = 20, 40 wide.
                EXPECT_NE(row(8).substr(20, 40).find(" Error "), std::string::npos) << row(8);
                EXPECT_EQ(row(10).substr(23, 23), invalidDirectoryText);
            })
            .key(term::kbEnter);
    }

    ChDirDialog* dialog = nullptr;
};

TEST_F(ChDirDialogTest, TreeShowsTheDrivesThePathAndTheSubdirectories) {
    int current = -1;
    // Nodes come in display order, 0 "Laufwerke", 1 C:\, 2 TEXT, 3 ALT, 4 neu, 5 D:\, and current
    // receives the index of the requested directory, here 2.
    const auto nodes = directoryTree("C:\\TEXT", current);
    EXPECT_EQ(treeLines(nodes), (std::vector<std::string>{
                                    "Laufwerke",
                                    tee + "C:\\",
                                    down + " " + last + "TEXT",
                                    down + "   " + tee + "ALT",
                                    down + "   " + last + "neu",
                                    last + "D:\\",
                                }));
    EXPECT_EQ(current, 2);
    EXPECT_EQ(nodes[3].path, "C:\\TEXT\\ALT");
    EXPECT_EQ(nodes[5].path, "D:\\");
    // The heading has an empty path, which marks it as no directory.
    EXPECT_EQ(nodes[0].path, "");
}

TEST_F(ChDirDialogTest, ADriveRootAndAHostPathOutsideEveryDrive) {
    int current = -1;
    EXPECT_EQ(treeLines(directoryTree("D:\\", current)),
              (std::vector<std::string>{"Laufwerke", tee + "C:\\", last + "D:\\"}));
    EXPECT_EQ(current, 2);

    // base/other: the host's root after the drives, the path down, then "sub".
    const auto nodes = directoryTree(base + "/other", current);
    const auto lines = treeLines(nodes);
    ASSERT_GE(lines.size(), 5u);
    // Index 3 follows the heading and the two drives. The depth of base varies, so the nodes below
    // are found through current and back(), not by fixed indexes.
    EXPECT_EQ(lines[3], last + "/");
    EXPECT_EQ(nodes[static_cast<size_t>(current)].path, base + "/other");
    // Two columns for each level above the node's own; ALT at level 3 would have four. They are
    // all blank here because each directory on the way down is the last branch of its parent.
    const std::string indent(2 * (nodes.back().level - 1), ' ');
    EXPECT_EQ(lines.back(), indent + last + "sub");
    EXPECT_EQ(nodes.back().path, base + "/other/sub");
}

TEST_F(ChDirDialogTest, DrawsItsLinesTreeAndButtons) {
    // 50 x 18, centred on the desktop: at (15, 2).
    script()
        .call([&] {
            // Desktop coordinates, with 23 rows between menu bar and status line: (80 - 50) / 2 =
            // 15 and (23 - 18) / 2 = 2.
            EXPECT_EQ(dialog->getBounds(), Rect(15, 2, 65, 20));
            EXPECT_NE(textAt(*dialog, 0, 0, 50).find(" Verzeichnis wechseln "), std::string::npos);
            EXPECT_EQ(textAt(*dialog, 2, 2, 17), " Verzeichnisname ");
            EXPECT_EQ(textAt(*dialog, 3, 3, 9), " C:\\TEXT ");
            EXPECT_EQ(textAt(*dialog, 2, 5, 18), " Verzeichnis Baum ");
            EXPECT_EQ(textAt(*dialog, 3, 6, 11), " Laufwerke ");
            EXPECT_EQ(textAt(*dialog, 3, 8, 9), " " + down + " " + last + "TEXT");
            EXPECT_EQ(textAt(*dialog, 35, 6, 11), "    OK    ▄"_cp);
            EXPECT_EQ(textAt(*dialog, 35, 9, 11), " Wechseln ▄"_cp);
            EXPECT_EQ(textAt(*dialog, 35, 12, 11), "  Zurück  ▄"_cp);
            EXPECT_EQ(textAt(*dialog, 35, 15, 11), "  Hilfe   ▄"_cp);
        })
        .key(term::kbEsc);
    EXPECT_EQ(run(), cmCancel);
}

TEST_F(ChDirDialogTest, WithoutHelpTheHelpButtonIsLeftOut) {
    script().call([&] { EXPECT_EQ(textAt(*dialog, 35, 15, 11), std::string(11, ' ')); }).key(term::kbEsc);
    EXPECT_EQ(run(cdNoHelpButton), cmCancel);
}

TEST_F(ChDirDialogTest, ChoosingANodeShowsThatDirectory) {
    // Into the tree (focused on TEXT), down to ALT: the name line follows; Enter shows it.
    script().key(term::kbTab).key(term::kbDown).call([&] {
        // Moving the focus changes only the name line; directory() stays at TEXT until Enter.
        EXPECT_EQ(dialog->nameLine()->text(), "C:\\TEXT\\ALT");
        EXPECT_EQ(dialog->directory(), "C:\\TEXT");
    });
    script().key(term::kbEnter).call([&] {
        EXPECT_EQ(dialog->directory(), "C:\\TEXT\\ALT");
        EXPECT_EQ(treeTexts().back(), last + "D:\\");
        // The tree is rebuilt for ALT: its sibling "neu" is gone, so ALT now gets the last-branch
        // corner.
        EXPECT_EQ(treeTexts()[3], down + "   " + last + "ALT");
        EXPECT_EQ(dialog->tree()->focused(), 3);
    });
    // "Laufwerke" stands for no directory: choosing it changes nothing.
    script().key(term::kbHome).key(term::kbEnter).call([&] { EXPECT_EQ(dialog->directory(), "C:\\TEXT\\ALT"); });
    script().key(term::kbEsc);
    EXPECT_EQ(run(), cmCancel);
    // Browsing moves only the dialog's own directory. Leaving with Esc keeps the host's.
    EXPECT_EQ(host::currentDirectory(), "C:\\TEXT");
}

TEST_F(ChDirDialogTest, ChangeAndRevertButtons) {
    // Ctrl+Y empties the name line first, else the typed text would join the old path. The drive
    // typed in lower case comes back as "D:\".
    script().key(term::kbCtrlY).typeText("d:\\").key(term::kbAltW).call([&] {
        EXPECT_EQ(dialog->directory(), "D:\\");
        EXPECT_EQ(dialog->nameLine()->text(), "D:\\");
    });
    script().key(term::kbCtrlY).typeText("C:\\NIX").key(term::kbAltW);
    expectErrorBox();
    script().call([&] { EXPECT_EQ(dialog->directory(), "D:\\"); });
    // Goes back to the directory the dialog opened with, not to the one before the last change.
    script().key(term::kbAltZ).call([&] { EXPECT_EQ(dialog->directory(), "C:\\TEXT"); });
    script().key(term::kbEsc);
    EXPECT_EQ(run(), cmCancel);
    EXPECT_EQ(host::currentDirectory(), "C:\\TEXT");
}

TEST_F(ChDirDialogTest, OKMakesTheDirectoryCurrentAndABadOneIsReported) {
    // The "\r" acts as Enter and presses OK. The failure leaves the dialog open, so a second name
    // can be typed.
    script().key(term::kbCtrlY).typeText("C:\\NIX\r");
    expectErrorBox();
    script().call([&] { EXPECT_EQ(host::currentDirectory(), "C:\\TEXT"); });
    // A relative name, resolved against C:\TEXT.
    script().key(term::kbCtrlY).typeText("ALT\r");
    EXPECT_EQ(run(), cmOK);
    EXPECT_EQ(host::currentDirectory(), "C:\\TEXT\\ALT");
    // The history keeps the text as typed, not the full path.
    EXPECT_EQ(historyStr(0, 0), "ALT");
}

}  // namespace
