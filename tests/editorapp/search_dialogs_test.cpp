// The find and replace dialogs: where each control stands, the order Tab visits them, the
// history lists, and their records loaded and stored.
#include "editorapp/search_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editorapp/dialog_running.h"
#include "mur_fixture.h"
#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/check_boxes.h"
#include "ui/history.h"
#include "ui/input_line.h"
#include "ui/label.h"

namespace {

using namespace cp437::literals;

using editorapp::FindDialog;
using editorapp::ReplaceDialog;

// A dialog's child flattened to plain values, so that a whole layout can be compared as one table.
// controlsOf() turns a dialog into such a list and expectControls() compares it with the expected
// one in child order, without showing anything. The remaining tests run the dialogs through
// execDialog() with keys queued beforehand, then look at the focus, the record passed in and the
// history lists. A record is loaded when the dialog starts and written back when it is confirmed,
// not when it is cancelled.
struct Control {
    const char* kind;
    ui::Rect bounds;
    std::string text;  // label or button title, check box items joined by '|', history id
};

// Goes through the children in the dialog's own order and adds one entry for each type it knows. A
// view of another type is left out, so a new kind of control needs a branch here before the tests
// can see it.
std::vector<Control> controlsOf(ui::Dialog& d) {
    std::vector<Control> found;
    for (ui::View* v : d.children()) {
        const ui::Rect b = v->getBounds();
        // An input line has no caption to show, so its greatest text length takes that place: "80"
        // in the expected tables.
        if (auto* line = dynamic_cast<ui::InputLine*>(v))
            found.push_back({"input", b, std::to_string(line->maxLen())});
        else if (auto* label = dynamic_cast<ui::Label*>(v))
            found.push_back({"label", b, label->text});
        else if (auto* h = dynamic_cast<ui::History*>(v))
            found.push_back({"history", b, std::to_string(h->historyId())});
        else if (auto* c = dynamic_cast<ui::CheckBoxes*>(v)) {
            std::string items;
            // The bar stands before every item but the first, so two items give "a|b" with none at
            // the ends.
            for (int i = 0; i < c->itemCount(); ++i) items += (i ? "|" : "") + c->itemText(i);
            found.push_back({"checks", b, items});
        } else if (auto* button = dynamic_cast<ui::Button*>(v)) {
            // The default button gets a kind of its own, so a table also says which button Enter
            // presses. Title and command are joined, as in "Abbruch=11".
            found.push_back({button->flags & ui::bfDefault ? "default" : "button", b,
                             button->title + "=" + std::to_string(button->command)});
        }
    }
    return found;
}

void expectControls(ui::Dialog& d, const std::vector<Control>& expected) {
    const auto seen = controlsOf(d);
    // Stops here when the counts differ, since the loop indexes both lists by the length of one.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        // Both kinds are char pointers; this compares the letters, where EXPECT_EQ would compare
        // addresses.
        EXPECT_STREQ(seen[i].kind, expected[i].kind) << i;
        EXPECT_EQ(seen[i].bounds, expected[i].bounds) << i << " " << expected[i].text;
        EXPECT_EQ(seen[i].text, expected[i].text) << i;
    }
}

class SearchDialogs : public murtest::MurFixture {};

TEST_F(SearchDialogs, TheFindDialogsControlsStandWhereTheyBelong) {
    FindDialog d;
    EXPECT_EQ(d.title, "Finden");
    EXPECT_EQ(d.getBounds(), ui::Rect(0, 0, 38, 12));
    expectControls(d, {
                          {"input", {3, 3, 32, 4}, "80"},
                          {"label", {2, 2, 15, 3}, "~F~inde Text"},
                          {"history", {32, 3, 35, 4}, "10"},
                          {"checks", {3, 5, 35, 7}, "~G~roß-Kleinschrift|G~a~nze Wörter"_cp.data()},
                          {"default", {14, 9, 24, 11}, "O~K~=10"},
                          {"button", {26, 9, 36, 11}, "Abbruch=11"},
                      });
}

TEST_F(SearchDialogs, TheReplaceDialogsControlsStandWhereTheyBelong) {
    ReplaceDialog d;
    EXPECT_EQ(d.title, "Suchen und Ersetzen");
    EXPECT_EQ(d.getBounds(), ui::Rect(0, 0, 40, 16));
    expectControls(d, {
                          {"input", {3, 3, 34, 4}, "80"},
                          {"label", {2, 2, 15, 3}, "~F~inde Text"},
                          {"history", {34, 3, 37, 4}, "10"},
                          {"input", {3, 6, 34, 7}, "80"},
                          {"label", {2, 5, 13, 6}, "~N~euer Text"},
                          {"history", {34, 6, 37, 7}, "11"},
                          {"checks",
                           {3, 8, 37, 12},
                           "~G~roß-Kleinschrift|G~a~nze Wörter|~A~nzeigen mit J/N Box|~E~rsetze alle"_cp.data()},
                          {"default", {17, 13, 27, 15}, "O~K~=10"},
                          {"button", {28, 13, 38, 15}, "Abbruch=11"},
                      });
}

TEST_F(SearchDialogs, BothStandCentredOnTheDesktopWithTheFocusOnTheFirstLineAndTabGoesRound) {
    editor::FindRequestData find;
    script()
        .call([&] {
            // (80 - 38) / 2 = 21 and (23 - 12) / 2 = 5: the frame from screen row 6.
            EXPECT_EQ(row(6).substr(21, 38).find(" Finden "), 15u) << row(6);
            // execDialog() owns the dialog, so the lambdas fetch it from the desktop, where it is
            // current while it runs.
            ui::View* focused = app->desktop()->current();
            auto* dialog = dynamic_cast<FindDialog*>(focused);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->current(), dialog->findLine);
        })
        .key(term::kbTab)
        .call([&] {
            auto* dialog = dynamic_cast<FindDialog*>(app->desktop()->current());
            // One Tab goes from the line to the check boxes; the label and the history button
            // between them are no stops. Three more pass OK and Abbruch and come back to the line.
            EXPECT_EQ(dialog->current(), dialog->options);
        })
        .keys({term::kbTab, term::kbTab, term::kbTab})
        .call([&] {
            auto* dialog = dynamic_cast<FindDialog*>(app->desktop()->current());
            EXPECT_EQ(dialog->current(), dialog->findLine);
        })
        .key(term::kbEsc);
    editorapp::execDialog(std::make_unique<FindDialog>(), &find);
}

TEST_F(SearchDialogs, TheFindRecordIsLoadedAndStoredWithForeignOptionBitsPassedThrough) {
    // 0x0001 is the first check box, and 0x0100 belongs to none of the dialog's boxes.
    editor::FindRequestData find{"abc", 0x0101};
    // End drops the selection, so the d is added to "abc"; without it typing would replace the
    // word.
    script().keys({term::kbEnd}).typeText("d").keys({term::kbAltA, term::kbEnter});
    EXPECT_EQ(editorapp::execDialog(std::make_unique<FindDialog>(), &find), ui::cmOK);
    EXPECT_EQ(find.findText, "abcd");
    // Alt-A adds 0x0002 to 0x0101, and the bit without a check box comes through unharmed.
    EXPECT_EQ(find.options, 0x0103);
}

TEST_F(SearchDialogs, BothLinesTakeCharactersCP437LacksAsUtf8) {
    editor::ReplaceRequestData replace{"", "", 0};
    script().typeUtf8("\u20AC\u4E2D\u00FC").key(term::kbTab).typeUtf8("\u00DF\U0001F600").key(term::kbEnter);
    EXPECT_EQ(editorapp::execDialog(std::make_unique<ReplaceDialog>(), &replace), ui::cmOK);
    EXPECT_EQ(replace.findText, "€中ü");
    EXPECT_EQ(replace.replaceText, "ß😀");
}

TEST_F(SearchDialogs, ACancelledDialogLeavesItsRecordAsItWas) {
    editor::ReplaceRequestData replace{"alt", "neu", 0x0004};
    // The text and the fourth check box are both changed before Esc, so a write-back of either
    // would show.
    script().typeText("anders").keys({term::kbAltE, term::kbEsc});
    EXPECT_EQ(editorapp::execDialog(std::make_unique<ReplaceDialog>(), &replace), ui::cmCancel);
    EXPECT_EQ(replace.findText, "alt");
    EXPECT_EQ(replace.replaceText, "neu");
    EXPECT_EQ(replace.options, 0x0004);
}

TEST_F(SearchDialogs, TheReplaceRecordIsLoadedAndStored) {
    editor::ReplaceRequestData replace{"alt", "neu", 0x0004};
    // "G~a~nze Wörter" and "~A~nzeigen mit J/N Box" share the letter: Alt-A reaches the first.
    script().typeText("such").key(term::kbTab).typeText("ersatz").keys({term::kbAltA, term::kbAltE, term::kbEnter});
    EXPECT_EQ(editorapp::execDialog(std::make_unique<ReplaceDialog>(), &replace), ui::cmOK);
    EXPECT_EQ(replace.findText, "such");
    EXPECT_EQ(replace.replaceText, "ersatz");
    // 0x0004 was set at the start; Alt-A adds 0x0002 and Alt-E 0x0008, together 0x000E.
    EXPECT_EQ(replace.options, 0x0004 | 0x0002 | 0x0008);
}

TEST_F(SearchDialogs, FindAndReplaceShareHistoryListTenTheReplacementHasEleven) {
    // The lists outlive a dialog, so words left by earlier use would upset the positions and the
    // count below.
    ui::historyClear();
    editor::FindRequestData find{"", 0};
    script().typeText("wort").key(term::kbEnter);
    editorapp::execDialog(std::make_unique<FindDialog>(), &find);
    editor::ReplaceRequestData replace;
    script().typeText("x").key(term::kbTab).typeText("y").key(term::kbEnter);
    editorapp::execDialog(std::make_unique<ReplaceDialog>(), &replace);
    ASSERT_GE(ui::historyCount(10), 2);
    // The newest entry has index 0: the replace dialog's "x" stands before the find dialog's
    // "wort", which shows that both write to list 10.
    EXPECT_EQ(ui::historyStr(10, 0), "x");
    EXPECT_EQ(ui::historyStr(10, 1), "wort");
    // Exactly one, as the find dialog has no line that writes to list 11.
    ASSERT_EQ(ui::historyCount(11), 1);
    EXPECT_EQ(ui::historyStr(11, 0), "y");
}

}  // namespace
