// What the entry dialogs draw: captions, lines, radio rows and the form rulings, checked on
// the headless screen against the layout written out here.
#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "dialogs/entry_dialog.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"

namespace dialogs {
namespace {

using namespace cp437::literals;

// Opens entry dialogs on the headless screen and compares stretches of screen text with the layout
// spelled out in each test. A test first queues its checks and keys on the script, then calls
// editRecord, which runs the dialog and works through that queue. The expected text is CP437, one
// byte to a cell, so string lengths and column numbers can be used alike. The dialog's place is
// written out in each test and has to agree with where the dialog really opens.
const std::string bar = "│"_cp.data();
const std::string dot = "•"_cp.data();  // the chosen radio button's mark
// Repeating the first byte gives whole characters only because CP437 spells the line in a single
// byte; a UTF-8 literal would yield a fragment.
std::string dashes(int n) { return std::string(static_cast<size_t>(n), "─"_cp[0]); }

class EntryScreenTest : public dialogstest::DialogFixture {
protected:
    // Values confirmed through editRecord<R>() are kept for its next call, so the start values are
    // set again before each test.
    void SetUp() override {
        DialogFixture::SetUp();
        setStartupDefaults();
    }
    // Screen text at a dialog's local cell; the desktop starts on screen row 1.
    std::string at(const ui::Rect& dialog, int x, int y, int w) {
        // With the dialog at (10, 1), local cell (4, 2) is read from screen column 14 on screen
        // row 4.
        const int column = dialog.left + x;
        return row(dialog.top + 1 + y).substr(static_cast<size_t>(column), static_cast<size_t>(w));
    }
};

TEST_F(EntryScreenTest, DiskLabelShowsCaptionsLinesAndRadioRows) {
    const ui::Rect d(10, 1, 73, 19);
    DiskLabel35Data rec{};
    rec.number = "A7";
    // Choices count from 0, so 2 marks the third radio row: the first is at y 3, the chosen one at
    // y 5. The disk kind is left at 0 and marks its first row, and labelGap 1 marks the second of
    // its two.
    rec.styleSize = 2;
    rec.labelGap = 1;
    script()
        .call([&] {
            EXPECT_EQ(at(d, 4, 2, 8), " Nummer ");
            EXPECT_EQ(at(d, 4, 3, 8), " A7     ");
            EXPECT_EQ(at(d, 21, 2, 8), " Anzahl ");
            EXPECT_EQ(at(d, 37, 2, 20), " Schriftart / Größe "_cp);
            EXPECT_EQ(at(d, 37, 3, 21), " ( ) NLQ   " + bar + " 71 x 59 ");
            EXPECT_EQ(at(d, 37, 5, 21), " (" + dot + ") Mix   " + bar + " 71 x 59 ");
            EXPECT_EQ(at(d, 37, 7, 21), " ( ) Lang  " + bar + " 71 x 70 ");
            EXPECT_EQ(at(d, 37, 9, 20), " Disketten - Art    ");
            EXPECT_EQ(at(d, 37, 10, 21), " (" + dot + ") HD = 1.44 MByte ");
            EXPECT_EQ(at(d, 37, 11, 21), " ( ) DD = 720  KByte ");
            EXPECT_EQ(at(d, 37, 14, 21), " ( ) boeder     6 mm ");
            EXPECT_EQ(at(d, 37, 15, 21), " (" + dot + ") Zweckform  2 mm ");
            EXPECT_EQ(at(d, 4, 11, 25), " Copyright Vermerk       ");
            EXPECT_EQ(at(d, 3, 15, 12), "     OK     ");
            EXPECT_EQ(at(d, 17, 15, 12), "  Abbruch   ");
        })
        .key(term::kbEsc);
    // The checks above run inside this call, while the dialog is open; the Esc queued last ends
    // it.
    editRecord(desktop(), rec);
}

TEST_F(EntryScreenTest, SenderLetterLabelShowsItsTwoColumnHeadings) {
    const ui::Rect d(8, 3, 71, 20);
    script()
        .call([&] {
            EXPECT_EQ(at(d, 9, 1, 8), "Absender");
            EXPECT_EQ(at(d, 43, 1, 9), "Anschrift");
            EXPECT_EQ(at(d, 2, 3, 20), " Name" + std::string(15, ' '));
            EXPECT_EQ(at(d, 35, 3, 15), " Anrede        ");
            EXPECT_EQ(at(d, 52, 4, 8), " 1      ");  // copies start as "1"
            EXPECT_EQ(at(d, 3, 11, 20), " Schriftart / Größe "_cp);
            // The item's trailing blank falls outside the 20-cell cluster.
            EXPECT_EQ(at(d, 3, 12, 20), " (" + dot + ") Normal" + bar + " 89 x 36");
        })
        .key(term::kbEsc);
    editRecord<LetterLabelSenderData>();
}

TEST_F(EntryScreenTest, InvoiceRulingsJoinWithoutGaps) {
    const ui::Rect d(3, 1, 77, 22);
    script()
        .call([&] {
            EXPECT_EQ(at(d, 5, 1, 25), " Firma,Name des Verkäufer"_cp);
            EXPECT_EQ(at(d, 43, 1, 25), " Name" + std::string(9, ' ') + "des  Käufer"_cp.data());
            // The upright occupies column 36 in rows 1 to 6 and must end exactly above the ┴ of
            // row 7: 35 dashes from column 1 reach column 35, and 35 more follow the joint, 71
            // cells in all.
            for (int y = 1; y <= 6; ++y) EXPECT_EQ(at(d, 36, y, 1), bar) << y;
            EXPECT_EQ(at(d, 1, 7, 71), dashes(35) + "┴"_cp.data() + dashes(35));
            EXPECT_EQ(at(d, 1, 16, 71), dashes(71));
        })
        .key(term::kbEsc);
    editRecord<InvoiceData>();
}

TEST_F(EntryScreenTest, VatLineIsSixCellsAndShowsFourCharacters) {
    const ui::Rect d(3, 1, 77, 22);
    script().call([&] { EXPECT_EQ(at(d, 22, 18, 6), " 15   "); });
    // The first field has the focus at the start, so fifteen Tabs reach the sixteenth.
    for (int k = 0; k < 15; ++k) script().key(term::kbTab);  // the sixteenth field
    // Typing replaces the 15 shown in the field. Of the six cells the outer two are for a blank or
    // an arrow, which leaves four for text.
    script()
        .typeText("1234567")
        .call([&] {
            // Six characters kept; the line scrolled to the end shows four behind its left arrow.
            EXPECT_EQ(at(d, 22, 18, 6), "◄3456 "_cp);
        })
        .key(term::kbHome)
        .call([&] { EXPECT_EQ(at(d, 22, 18, 6), " 1234►"_cp); })
        .key(term::kbEnter);
    EXPECT_TRUE(editRecord<InvoiceData>());
    // All six characters are stored although the line shows four at a time.
    EXPECT_EQ(record<InvoiceData>().vatPercent.str(), "123456");
}

TEST_F(EntryScreenTest, BarcodeDialogOpensWithItsStartValues) {
    const ui::Rect d(13, 4, 66, 18);
    script()
        .call([&] {
            EXPECT_EQ(at(d, 2, 3, 8), " 1      ");
            EXPECT_EQ(at(d, 28, 3, 17), " ( )  89 x 19 mm ");
            EXPECT_EQ(at(d, 28, 4, 17), " (" + dot + ")  89 x 23 mm ");
            EXPECT_EQ(at(d, 2, 6, 20), " 1234" + std::string(15, ' '));
            EXPECT_EQ(at(d, 2, 9, 20), " ZAK" + std::string(16, ' '));
        })
        .key(term::kbEsc);
    EXPECT_FALSE(editRecord<BarcodeLabelData>());
}

TEST_F(EntryScreenTest, ReopenedDialogShowsTheValuesConfirmedLast) {
    const ui::Rect d(10, 4, 70, 19);
    script().typeText("Anna").key(term::kbEnter);
    EXPECT_TRUE(editRecord<SchoolLabelData>());
    // The second run starts from the stored "Anna"; "Xaver" is typed over it and then dropped by
    // Esc.
    script().call([&] { EXPECT_EQ(at(d, 2, 3, 8), " Anna   "); }).typeText("Xaver").key(term::kbEsc);
    EXPECT_FALSE(editRecord<SchoolLabelData>());
    EXPECT_EQ(record<SchoolLabelData>().name.str(), "Anna");
}

}  // namespace
}  // namespace dialogs
