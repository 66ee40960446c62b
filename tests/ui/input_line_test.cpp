// Input line: the editing model first, then the view on the headless terminal.
#include "ui/input_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app_fixture.h"
#include "text/cp437_literal.h"
#include "ui/dialog.h"
#include "ui/history.h"
#include "ui/palette.h"

namespace {

using namespace cp437::literals;

using ui::InputText;

TEST(InputTextTest, TypingStopsAtTheLengthLimit) {
    InputText t(5);
    for (char c : std::string("abcdefg")) t.typeChar(c);
    EXPECT_EQ(t.text(), "abcde");
    EXPECT_EQ(t.cursor(), 5);
    EXPECT_FALSE(t.typeChar('x'));
    // Overwriting inside a full line still works; at its end it does not grow.
    t.toggleOverwrite();
    t.home(false);
    EXPECT_TRUE(t.typeChar('Z'));
    EXPECT_EQ(t.text(), "Zbcde");
    t.end(false);
    EXPECT_FALSE(t.typeChar('y'));
    EXPECT_EQ(t.text(), "Zbcde");
}

TEST(InputTextTest, SetTextCutsToTheLimit) {
    InputText t(3);
    t.setText("abcdef");
    EXPECT_EQ(t.text(), "abc");
    EXPECT_EQ(t.cursor(), 3);
    InputText none(0);
    none.setText("x");
    EXPECT_EQ(none.text(), "");
    EXPECT_FALSE(none.typeChar('a'));
}

TEST(InputTextTest, InsertAndOverwriteInTheMiddle) {
    InputText t(10);
    t.setText("abcd");
    t.moveTo(2, false);
    t.typeChar('X');
    EXPECT_EQ(t.text(), "abXcd");
    t.toggleOverwrite();
    t.typeChar('Y');
    EXPECT_EQ(t.text(), "abXYd");
    t.typeChar('Z');  // overwrites the last character
    t.typeChar('W');  // appends at the end
    EXPECT_EQ(t.text(), "abXYZW");
}

TEST(InputTextTest, BackspaceAndDeleteAtTheEdges) {
    InputText t(10);
    t.setText("abc");
    t.deleteChar();  // at the end: nothing
    EXPECT_EQ(t.text(), "abc");
    t.backspace();
    EXPECT_EQ(t.text(), "ab");
    t.home(false);
    t.backspace();  // at the start: nothing
    EXPECT_EQ(t.text(), "ab");
    t.deleteChar();
    EXPECT_EQ(t.text(), "b");
    EXPECT_EQ(t.cursor(), 0);
}

TEST(InputTextTest, SelectionIsReplacedByTyping) {
    InputText t(6);
    t.setText("abcdef");
    t.moveTo(1, false);
    t.right(true);
    t.right(true);
    t.right(true);
    EXPECT_EQ(t.selStart(), 1);
    EXPECT_EQ(t.selEnd(), 4);
    // The line is full, but the selection makes room for the typed character.
    EXPECT_TRUE(t.typeChar('X'));
    EXPECT_EQ(t.text(), "aXef");
    EXPECT_FALSE(t.hasSelection());
    EXPECT_EQ(t.cursor(), 2);
}

TEST(InputTextTest, SelectionExtendsBothWaysFromTheAnchor) {
    InputText t(10);
    t.setText("abcdef");
    t.moveTo(3, false);
    t.left(true);
    t.left(true);
    EXPECT_EQ(t.selStart(), 1);
    EXPECT_EQ(t.selEnd(), 3);
    t.end(true);  // crosses the anchor: now anchor .. end
    EXPECT_EQ(t.selStart(), 3);
    EXPECT_EQ(t.selEnd(), 6);
    t.backspace();
    EXPECT_EQ(t.text(), "abc");
    t.selectAll();
    t.deleteChar();
    EXPECT_EQ(t.text(), "");
    t.left(false);  // clears and stays in range
    EXPECT_EQ(t.cursor(), 0);
}

// Ten characters through a window of four.
TEST(InputTextTest, ScrollingKeepsTheCursorInTheWindow) {
    struct Case {
        int cursor;
        int startFirst;
        int wantFirst;
    };
    const Case cases[] = {
        {10, 0, 6},  // at the end: the last four characters and the cursor after them
        {0, 6, 0},   // home scrolls back
        {5, 0, 1},   // just past the window's right edge
        {4, 0, 0},   // the cursor right after the window's last character still fits
        {3, 5, 3},   // left of the window
    };
    for (const Case& c : cases) {
        InputText t(20);
        t.setText("0123456789");
        t.scrollTo(c.startFirst, 4);
        t.moveTo(c.cursor, false);
        t.scrollToCursor(4);
        EXPECT_EQ(t.firstPos(), c.wantFirst) << "cursor " << c.cursor;
    }
}

TEST(InputTextTest, DeletingWhileScrolledPullsTextBackIntoView) {
    InputText t(20);
    t.setText("0123456789");
    t.scrollToCursor(4);
    ASSERT_EQ(t.firstPos(), 6);
    t.moveTo(7, false);
    for (int i = 0; i < 3; ++i) t.deleteChar();
    t.scrollToCursor(4);
    // "0123456" is left; the window shows "3456" rather than blanks after "6".
    EXPECT_EQ(t.text(), "0123456");
    EXPECT_EQ(t.firstPos(), 3);
}

// A UTF-8 line: a character is its whole sequence (a base with its combining marks, or one
// bad byte), wide ones take two columns, and nothing is ever cut inside a sequence.
TEST(InputTextTest, Utf8LinesStepDeleteAndScrollByWholeCharacters) {
    InputText t(20, ui::LineText::utf8);
    t.setText("a日e\xcc\x81\xff€");  // a, 日, e + combining acute, a bad byte, €
    EXPECT_EQ(t.length(), 5);
    EXPECT_EQ(t.columnsBetween(0, 5), 6);
    EXPECT_EQ(t.positionAfterColumns(0, 2), 1) << "the right half of 日 is 日";
    EXPECT_EQ(t.positionAfterColumns(0, 3), 2);
    t.moveTo(3, false);
    t.backspace();  // e with its mark
    EXPECT_EQ(t.text(), "a日\xff€");
    t.deleteChar();  // the bad byte
    EXPECT_EQ(t.text(), "a日€");
    t.left(true);
    t.typeCharacter("中");  // replaces the selected 日
    EXPECT_EQ(t.text(), "a中€");
    EXPECT_EQ(t.cursor(), 1 + 1);
    t.toggleOverwrite();
    t.typeCharacter("x");  // overwrites € whole
    EXPECT_EQ(t.text(), "a中x");

    // Scrolling counts columns: with three columns, "中中中" shows one and a half at a time.
    InputText w(20, ui::LineText::utf8);
    w.setText("中中中");
    w.scrollToCursor(3);
    EXPECT_EQ(w.firstPos(), 2);
    w.home(false);
    w.scrollToCursor(3);
    EXPECT_EQ(w.firstPos(), 0);
    // The limit counts characters, not bytes.
    InputText l(2, ui::LineText::utf8);
    l.setText("€€€");
    EXPECT_EQ(l.text(), "€€");
    EXPECT_FALSE(l.typeCharacter("a"));
}

// ---- the view ----

uint8_t dialogAttr(uint8_t role) { return ui::defaultApplicationPalette[ui::dialogPalette[role - 1] - 1]; }

class InputLineView : public uitest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        auto box = std::make_unique<ui::Dialog>(ui::Rect(0, 0, 40, 10), "Lines");
        // Ten cells: arrows in columns 0 and 9, eight characters between them.
        line = &box->insert(std::make_unique<ui::InputLine>(ui::Rect(2, 2, 12, 3), 12));
        other = &box->insert(std::make_unique<ui::InputLine>(ui::Rect(2, 4, 12, 5), 12));
        dialog = &app->desktop()->insert(std::move(box));
        line->focus();
    }
    // The ten cells of the line as drawn, at screen row 3.
    std::string cells() { return row(3).substr(2, 10); }
    void typeAndQuit(std::string_view text) {
        script().typeText(text);
        script().key(term::kbAltX);
    }

    ui::Dialog* dialog = nullptr;
    ui::InputLine* line = nullptr;
    ui::InputLine* other = nullptr;
};

TEST_F(InputLineView, TypingPastTheLimitScrollsAndShowsTheLeftArrow) {
    script().typeText("abcdefghijklmno").call([&] {
        EXPECT_EQ(line->text(), "abcdefghijkl");
        EXPECT_EQ(cells(), "◄efghijkl "_cp);
        EXPECT_EQ(terminal.cursor().x, 11);
        EXPECT_EQ(terminal.cursor().y, 3);
        EXPECT_TRUE(terminal.cursor().visible);
    });
    script().key(term::kbHome).call([&] {
        EXPECT_EQ(cells(), " abcdefgh►"_cp);
        EXPECT_EQ(terminal.cursor().x, 3);
    });
    script().key(term::kbAltX);
    app->run();
}

TEST_F(InputLineView, ColoursOfTextSelectionAndArrows) {
    line->setText("abcdefghijk");  // focused: all selected, scrolled to the end
    script().key(term::kbAltX);
    app->run();
    EXPECT_EQ(attr(2, 3), dialogAttr(ui::dcInputArrows));
    EXPECT_EQ(attr(3, 3), dialogAttr(ui::dcInputSelected));
    EXPECT_EQ(attr(11, 3), dialogAttr(ui::dcInputNormal));  // blank after the text
    // The line without the focus shows no selection.
    other->setText("xy");
    EXPECT_EQ(attr(3, 5), dialogAttr(ui::dcInputNormal));
}

TEST_F(InputLineView, FocusByTabSelectsAllAndTypingReplacesIt) {
    other->setText("old text");
    script().key(term::kbTab).call([&] {
        EXPECT_EQ(other->editState().selStart(), 0);
        EXPECT_EQ(other->editState().selEnd(), 8);
    });
    typeAndQuit("new");
    app->run();
    EXPECT_EQ(other->text(), "new");
}

TEST_F(InputLineView, ShiftArrowsSelectAndBackspaceRemovesTheSelection) {
    line->setText("abcdef");
    script().key(term::kbEnd).key(term::kbLeft, term::kbLeftShift).key(term::kbLeft, term::kbLeftShift);
    script().key(term::kbBack);
    typeAndQuit("Z");
    app->run();
    EXPECT_EQ(line->text(), "abcdZ");
}

TEST_F(InputLineView, InsertKeyTogglesOverwriteWithABlockCursor) {
    line->setText("abcd");
    script().key(term::kbHome).key(term::kbIns).call([&] { EXPECT_TRUE(terminal.cursor().block); });
    script().typeText("XY").key(term::kbIns).call([&] { EXPECT_FALSE(terminal.cursor().block); });
    typeAndQuit("-");
    app->run();
    EXPECT_EQ(line->text(), "XY-cd");
}

TEST_F(InputLineView, MouseClickPlacesTheCursorAndDragSelects) {
    line->setText("abcdefgh");
    // Screen column 2 is the line's column 0; the text starts in column 3.
    script().mouseClick(5, 3).call([&] {
        EXPECT_EQ(line->editState().cursor(), 2);
        EXPECT_FALSE(line->editState().hasSelection());
    });
    script().mouseDrag(4, 3, 7, 3).call([&] {
        EXPECT_EQ(line->editState().selStart(), 1);
        EXPECT_EQ(line->editState().selEnd(), 4);
    });
    script().mouseDoubleClick(5, 3).call([&] { EXPECT_EQ(line->editState().selEnd(), 8); });
    // A click on the last column, past the text, puts the cursor at its end.
    script().mouseClick(11, 3).call([&] { EXPECT_EQ(line->editState().cursor(), 8); });
    script().key(term::kbAltX);
    app->run();
}

TEST_F(InputLineView, TextIsKeptToTheLengthLimit) {
    line->setText("abcdefghijklZ");  // one past the limit of 12: not taken
    EXPECT_EQ(line->text(), "abcdefghijkl");
    line->setText("hi");
    EXPECT_EQ(line->text(), "hi");
}

TEST_F(InputLineView, ACharacterCp437LacksIsRefusedAndTheLineStaysAsItWas) {
    // Typed or pasted, € and 中 have no CP437 form: nothing goes in, the cursor stays, and the
    // characters typed around them (ü has a CP437 form) go in as before.
    script().typeUtf8("Prü€").call([&] {
        EXPECT_EQ(line->text(), "Prü"_cp);
        EXPECT_EQ(line->editState().cursor(), 3);
        EXPECT_EQ(cells(), " Prü      "_cp);
    });
    script().typeUtf8("中x").call([&] { EXPECT_EQ(line->text(), "Prüx"_cp); });
    script().key(term::kbAltX);
    app->run();
}

// ---- history ----

TEST(HistoryStoreTest, NewestFirstWithoutDuplicatesAndCapped) {
    ui::historyClear();
    ui::historyAdd(3, "a");
    ui::historyAdd(3, "b");
    ui::historyAdd(3, "a");  // typed again: moves to the front
    ui::historyAdd(3, "");   // empty lines are not kept
    ui::historyAdd(4, "other id");
    EXPECT_EQ(ui::historyCount(3), 2);
    EXPECT_EQ(ui::historyStr(3, 0), "a");
    EXPECT_EQ(ui::historyStr(3, 1), "b");
    EXPECT_EQ(ui::historyStr(3, 2), "");
    for (int i = 0; i < ui::historyMaxEntries + 5; ++i) ui::historyAdd(3, std::to_string(i));
    EXPECT_EQ(ui::historyCount(3), ui::historyMaxEntries);
    EXPECT_EQ(ui::historyStr(3, 0), std::to_string(ui::historyMaxEntries + 4));
    EXPECT_EQ(ui::historyCount(4), 1);
}

class HistoryView : public InputLineView {
protected:
    void SetUp() override {
        InputLineView::SetUp();
        ui::historyClear();
        ui::historyAdd(7, "first");
        history = &dialog->insert(std::make_unique<ui::History>(ui::Rect(12, 2, 15, 3), line, 7));
        line->setText("second");
    }
    ui::History* history = nullptr;
};

TEST_F(HistoryView, DownOpensTheListBelowTheLineAndEnterTakesAnEntry) {
    script().call([&] { EXPECT_EQ(row(3).substr(12, 3), "▐↓▌"_cp); });
    // Opening records the line's text, so it heads the list.
    script().key(term::kbDown).call([&] {
        EXPECT_EQ(row(5).substr(2, 8), " second ");
        EXPECT_EQ(row(6).substr(2, 8), " first  ");
    });
    script().key(term::kbDown).key(term::kbEnter).call([&] {
        EXPECT_EQ(line->text(), "first");
        EXPECT_EQ(row(5).substr(2, 8), "        ");  // the list is gone
    });
    runScript();
}

TEST_F(HistoryView, EscAndAClickOutsideLeaveTheText) {
    script().key(term::kbDown).key(term::kbDown).key(term::kbEsc).call([&] { EXPECT_EQ(line->text(), "second"); });
    script().mouseClick(13, 3).call([&] { EXPECT_TRUE(terminal.screenContains(" first")); });
    script().mouseClick(30, 9).call([&] {
        EXPECT_EQ(line->text(), "second");
        EXPECT_FALSE(terminal.screenContains(" first"));
    });
    runScript();
}

TEST_F(HistoryView, ARecordBroadcastKeepsTheText) {
    line->setText("third");
    ui::message(dialog, ui::evBroadcast, ui::cmRecordHistory);
    EXPECT_EQ(ui::historyStr(7, 0), "third");
}

}  // namespace
