// What an editor shows: text, selection colours, tabs and control glyphs, horizontal
// scrolling, the cursor-line redraw, scroll bars, the indicator and the mouse.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_screen_fixture.h"
#include "editor/editor_state.h"
#include "terminal/key_codes.h"
#include "text/cp437.h"
#include "text/cp437_literal.h"

using namespace editor;
using editortest::EditorScreen;

namespace {

using namespace cp437::literals;

// n characters counting up from first and starting over after `period` of them: a long line
// whose every column can be told from its neighbours.
std::string cyclingLine(int n, char first, int period) {
    std::string line;
    // With first 'A' and period 26, column 27 shows 'B', as column 1 does.
    for (int i = 0; i < n; ++i) line += static_cast<char>(first + i % period);
    return line;
}

TEST_F(EditorScreen, TextAndSelectionDrawInTheWindowsTwoTextColours) {
    editor->load("hello world\r\nsecond line\r\nthird");
    // The first line fills 0-10 and its CR LF 11-12, so 13 is the "s" and the selection ends
    // behind it at 14.
    editor->setSelection(6, 14, false);  // "world", the line break and "s"
    const uint8_t normal = windowColor(ui::wcScrollerText);
    const uint8_t selected = windowColor(ui::wcScrollerSelected);
    // If both colours were the same, the attribute checks below could not tell selected cells from
    // others.
    ASSERT_NE(normal, selected);
    EXPECT_EQ(textRow(0, 0, 11), "hello world");
    EXPECT_EQ(cell(0, 0).attr, normal);
    EXPECT_EQ(cell(5, 0).attr, normal);
    EXPECT_EQ(cell(6, 0).attr, selected);
    EXPECT_EQ(cell(10, 0).attr, selected);
    // a selected line break colours the rest of its row
    EXPECT_EQ(cell(11, 0).attr, selected);
    EXPECT_EQ(cell(editor->width() - 1, 0).attr, selected);
    EXPECT_EQ(cell(0, 1).attr, selected);
    EXPECT_EQ(cell(1, 1).attr, normal);
    EXPECT_EQ(cell(editor->width() - 1, 1).attr, normal);
    EXPECT_EQ(textRow(2, 0, 5), "third");
    // The row below the last line of the text is filled with blanks over the full width.
    EXPECT_EQ(textRow(3), std::string(static_cast<size_t>(editor->width()), ' '));
}

TEST_F(EditorScreen, TabsAreBlanksToTheNextStopAndControlBytesShowTheirGlyphs) {
    editor->load("a\tb\x01\nc\x1A");
    // The tab after "a" fills columns 1-7, so "b" stands at 8. The lone LF does not break the line
    // here and shows as a glyph in column 10. The final blank is the cell behind the text.
    EXPECT_EQ(textRow(0, 0, 14), "a       b☺◙c→ "_cp);
}

TEST_F(EditorScreen, ALongLineScrollsSidewaysButNothingBeyondColumn255IsShown) {
    const std::string line = cyclingLine(300, 'A', 26);
    editor->load(line + "\r\nshort");
    const int w = editor->width();
    editor->setSelection(100, 100, false);
    editor->keepCursorVisible(false);
    // The smallest scroll that shows column 100 puts it in the last cell. The view is 58 wide, so
    // the scroll is 43 and the last cell shows column 43 + 57 = 100.
    EXPECT_EQ(editor->scrollPos().x, 100 - w + 1);
    EXPECT_EQ(textRow(0), line.substr(static_cast<size_t>(100 - w + 1), static_cast<size_t>(w)));
    key(term::kbEnd);
    // The cursor still reaches column 300, although the view stops at columns 198-255 and no
    // longer shows it.
    EXPECT_EQ(editor->cursorPos().x, 300);
    EXPECT_EQ(editor->scrollPos().x, 256 - w) << "the horizontal scroll stops at 256 - width";
    EXPECT_EQ(textRow(0), line.substr(static_cast<size_t>(256 - w), static_cast<size_t>(w)));
    EXPECT_EQ(window->horizontal->value(), 256 - w);
    EXPECT_EQ(window->horizontal->range().maxValue(), 256 - w);
    EXPECT_EQ(window->horizontal->range().pageStep(), w / 2);
}

TEST_F(EditorScreen, InAFileWindowTheScrollBarReachesTheEndOfALineTheCursorNeverVisited) {
    const std::string line = cyclingLine(1000, 'a', 26);
    editor->allowLongLines();
    editor->load("short\n" + line + "\nend", TextConvention::utf8);
    const int w = editor->width();
    // 1000 characters plus one column for a cursor behind the last of them, less the width of 58,
    // give 943. The cursor is still at offset 0, so the length cannot have come from its line.
    EXPECT_EQ(window->horizontal->range().maxValue(), 1001 - w) << "the bar spans the longest line shown";
    // the thumb dragged from its place after the left arrow to the last place before the right one
    const ui::Point bar = window->horizontal->makeGlobal({0, 0});
    const int barWidth = window->horizontal->width();
    terminal.script().mouseDrag(bar.x + 1, bar.y, bar.x + barWidth - 2, bar.y);
    deliverNext();
    EXPECT_EQ(window->horizontal->value(), 1001 - w);
    EXPECT_EQ(editor->scrollPos().x, 1001 - w);
    // Columns 943-999 fill 57 cells, and the last cell is the blank column behind the line.
    EXPECT_EQ(textRow(1), line.substr(static_cast<size_t>(1001 - w)) + " ");
    EXPECT_EQ(editor->cursorOffset(), 0u) << "the cursor stayed where it was";
}

// Each row starts after the line end of the row above, whatever ends it (LF, CR LF, an empty
// line, the text's end), also when the view is scrolled past the ends of the short lines.
TEST_F(EditorScreen, RowsFollowEveryKindOfLineEndInViewAndScrolledPastIt) {
    const std::string line = cyclingLine(300, '0', 10);
    editor->allowLongLines();
    editor->load("ab\r\n\ncd\n" + line + "\r\nef", TextConvention::utf8);
    const int w = editor->width();
    const auto blanks = [](int n) { return std::string(static_cast<size_t>(n), ' '); };
    // What a row should show: the line from column `from` on, padded and cut to the width. The
    // size check is needed because substr throws when it starts beyond the end of the string.
    const auto shown = [&](const std::string& s, int from) {
        const std::string part = s.size() > static_cast<size_t>(from) ? s.substr(static_cast<size_t>(from)) : "";
        return (part + blanks(w)).substr(0, static_cast<size_t>(w));
    };
    EXPECT_EQ(window->horizontal->range().maxValue(), 301 - w) << "the bar spans the longest line";
    // Unscrolled, inside the short lines, just past their two characters, and as far right as the
    // bar goes.
    for (const int x : {0, 1, 3, 301 - w}) {
        editor->scrollTo(x, 0);
        // The second string is the empty line between two line ends; the last is the row below the
        // end of the text.
        const std::string rows[] = {"ab", "", "cd", line, "ef", ""};
        for (int y = 0; y < 6; ++y) EXPECT_EQ(textRow(y), shown(rows[y], x)) << "scrolled to " << x << ", row " << y;
    }
}

TEST_F(EditorScreen, TypingInsideALineRedrawsOnlyThatLine) {
    editor->load("first line\r\nsecond line\r\nthird line");
    // The second line starts at 12, after ten characters and CR LF, so 14 is behind "se".
    editor->setSelection(14, 14, false);  // in "second"
    // marks on the other rows show whether they are drawn again
    for (int row : {0, 2, 3}) app->screen().at(originX() + 3, originY() + row).ch = '#';
    typeText("X");
    EXPECT_EQ(textRow(1, 0, 12), "seXcond line");
    EXPECT_EQ(cell(3, 0).ch, '#');
    EXPECT_EQ(cell(3, 2).ch, '#');
    EXPECT_EQ(cell(3, 3).ch, '#');
    key(term::kbEnter);
    // The mark is gone and column 3 of "first line" is back.
    EXPECT_EQ(cell(3, 0).ch, 's') << "a new line redraws the whole view";
    EXPECT_EQ(textRow(2, 0, 9), "cond line");
}

TEST_F(EditorScreen, TheCursorFollowsTheTextAndScrollsIntoView) {
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "line " + std::to_string(i) + "\r\n";
    editor->load(text);
    const int h = editor->height();
    for (int i = 0; i < h; ++i) key(term::kbDown);
    EXPECT_EQ(editor->cursorPos().y, h);
    EXPECT_EQ(editor->scrollPos().y, 1) << "the smallest scroll that shows the cursor";
    EXPECT_EQ(textRow(h - 1, 0, 7), "line 11");
    EXPECT_EQ(editor->cursor, (ui::Point{0, h - 1}));
    key(term::kbPgDn);
    EXPECT_EQ(editor->cursorPos().y, 2 * h - 1);
    EXPECT_EQ(window->vertical->value(), editor->scrollPos().y);
    EXPECT_EQ(window->vertical->range().maxValue(), editor->extent().y - h);
    EXPECT_EQ(window->vertical->range().pageStep(), h - 1);
    // a key pressed while the cursor is off the visible lines centres it
    editor->scrollTo(0, 0);
    key(term::kbDown);
    EXPECT_EQ(editor->scrollPos().y, editor->cursorPos().y - h / 2);
    key(term::kbCtrlPgDn);
    // The last line break is followed by an empty line, so there are 41 lines and the scroll ends
    // at 31.
    EXPECT_EQ(editor->scrollPos().y, editor->extent().y - h);
}

TEST_F(EditorScreen, TheVerticalBarScrollsTheText) {
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "row " + std::to_string(i) + "\r\n";
    editor->load(text);
    // Setting the bar's value is enough to move the text; no key or mouse event is involved.
    window->vertical->setValue(5);
    EXPECT_EQ(editor->scrollPos().y, 5);
    EXPECT_EQ(textRow(0, 0, 5), "row 6");
    EXPECT_EQ(editor->cursorPos().y, 0) << "the cursor stays in the text";
}

TEST_F(EditorScreen, TheIndicatorShowsLineAndColumnWithTheColonInCellSeven) {
    auto indicatorText = [&] {
        // The indicator's place is asked for on each call, and 14 is its width in this window.
        const ui::Point o = window->indicator->makeGlobal({0, 0});
        return app->screen().rowText(o.y).substr(static_cast<size_t>(o.x), 14);
    };
    editor->load("abc");
    EXPECT_EQ(indicatorText(), "═════ 1:1 ════"_cp);
    typeText("x");
    // Typing moves the cursor to column 2 and changes the text, which puts the mark in the first
    // cell.
    EXPECT_EQ(indicatorText(), "☼════ 1:2 ════"_cp);
    std::string many;
    for (int i = 0; i < 11; ++i) many += "\r\n";
    editor->insertText(many + std::string(99, 'y'), false);
    EXPECT_EQ(indicatorText(), "☼═══ 12:100 ══"_cp);
    EXPECT_EQ(positionText({0, 0}), " 1:1 ");
    // Both numbers are shown one higher than the zero-based position; this x is the largest that
    // can be raised by one within a 32-bit int.
    EXPECT_EQ(positionText({2147483646, 65535}), " 65536:2147483647 ");
}

TEST_F(EditorScreen, BarsAndIndicatorShowOnlyWhileTheEditorIsActive) {
    EXPECT_TRUE(window->vertical->getState(ui::sfVisible));
    EXPECT_TRUE(window->horizontal->getState(ui::sfVisible));
    EXPECT_TRUE(window->indicator->getState(ui::sfVisible));
    auto& other = app->desktop()->insert(std::make_unique<ui::Window>(ui::Rect(30, 5, 70, 15), "Other"));
    // Selecting another window takes the active state from the editor, which hides its bars and
    // indicator and turns its commands off. Selecting the first window again brings both back.
    other.select();
    EXPECT_FALSE(window->vertical->getState(ui::sfVisible));
    EXPECT_FALSE(window->indicator->getState(ui::sfVisible));
    EXPECT_FALSE(ui::View::commandEnabled(cmFindText));
    window->select();
    EXPECT_TRUE(window->vertical->getState(ui::sfVisible));
    EXPECT_TRUE(ui::View::commandEnabled(cmFindText));
}

TEST_F(EditorScreen, ClickPlacesTheCursorAndDragSelects) {
    editor->load("first line\r\nsecond line\r\nthird line");
    const int x = originX(), y = originY();
    terminal.script().mouseClick(x + 3, y + 1);
    deliverNext();
    EXPECT_EQ(editor->cursorOffset(), 12u + 3u);
    EXPECT_FALSE(editor->hasSelection());
    // From column 2 of the first line to column 4 of the third, which starts at 25 (12 + 11 + 2).
    // One deliverNext() covers the whole drag, because the moves and the release are taken from
    // the script while the press is being handled.
    terminal.script().mouseDrag(x + 2, y, x + 4, y + 2);
    deliverNext();
    EXPECT_EQ(editor->selectionStart(), 2u);
    EXPECT_EQ(editor->selectionEnd(), 25u + 4u);
    EXPECT_EQ(editor->cursorOffset(), 29u);
    // a click beyond a line's end lands at its end
    terminal.script().mouseClick(x + 30, y);
    deliverNext();
    EXPECT_EQ(editor->cursorOffset(), 10u);
}

TEST_F(EditorScreen, AShiftClickExtendsTheSelectionFromItsFarEnd) {
    editor->load("first line\r\nsecond line\r\nthird line");
    editor->setSelection(4, 6, false);  // the cursor at 6, the far end at 4
    const int x = originX(), y = originY();
    // Builds the press and the release by hand, so that both carry the Shift state.
    const auto shifted = [](term::InputKind kind, int cx, int cy) {
        term::InputEvent e;
        e.kind = kind;
        e.x = cx;
        e.y = cy;
        e.buttons = term::mbLeftButton;
        e.shiftState = term::kbLeftShift;
        return e;
    };
    terminal.script()
        .event(shifted(term::InputKind::MouseDown, x + 2, y + 2))
        .event(shifted(term::InputKind::MouseUp, x + 2, y + 2));
    deliverNext();
    EXPECT_EQ(editor->selectionStart(), 4u);
    // The far end at 4 stays fixed while the cursor moves from 6 to 27, column 2 of the third
    // line.
    EXPECT_EQ(editor->selectionEnd(), 25u + 2u);
    EXPECT_EQ(editor->cursorOffset(), 27u);
    // without Shift a click starts afresh
    terminal.script().mouseClick(x + 1, y);
    deliverNext();
    EXPECT_FALSE(editor->hasSelection());
    EXPECT_EQ(editor->cursorOffset(), 1u);
}

TEST_F(EditorScreen, ADoubleClickSelectsWholeLinesAndDraggingExtendsByLines) {
    editor->load("aa\r\nbb\r\ncc\r\ndd");
    const int x = originX(), y = originY();
    terminal.script().mouseDown(x + 1, y + 1, term::mbLeftButton, true).mouseMove(x, y + 2).mouseUp(x, y + 2);
    deliverNext();
    // Each line takes four bytes with its break, so "bb" is 4-8. Moving to the next row adds all
    // of "cc" up to 12, although the mouse is in its first column.
    EXPECT_EQ(editor->selectionStart(), 4u);
    EXPECT_EQ(editor->selectionEnd(), 12u);
}

TEST_F(EditorScreen, HoldingTheButtonBelowTheViewScrollsTowardsTheMouse) {
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "n" + std::to_string(i) + "\r\n";
    editor->load(text);
    const int x = originX(), y = originY(), h = editor->height();
    terminal.script()
        .mouseDown(x, y)
        .mouseAuto(x, y + h + 2)
        .mouseAuto(x, y + h + 2)
        .mouseAuto(x, y + h + 2)
        .mouseUp(x, y + h + 2);
    deliverNext();
    // Each of the three repeat events with the mouse below the view scrolls by one line. The
    // selection keeps its start at 0, where the button went down.
    EXPECT_EQ(editor->scrollPos().y, 3);
    EXPECT_EQ(editor->selectionStart(), 0u);
    EXPECT_EQ(editor->cursorPos().y, 3 + h - 1) << "the selection reaches the last visible row";
}

}  // namespace

namespace {

TEST_F(EditorScreen, TheReplaceQuestionSeesItsHitDrawnSelected) {
    editortest::RecordedDialog dialog;
    std::string text;
    // Thirty lines push the target far below the ten visible rows, so it has to be scrolled into
    // view before the question is asked.
    for (int i = 1; i <= 30; ++i) text += "line " + std::to_string(i) + "\r\n";
    text += "target here";
    editor->load(text);
    // The search is set up directly in the shared state, so runSearchReplace() can start without a
    // find dialog.
    editorState().lastFindText = "target";
    editorState().lastReplaceText = "done";
    editorState().editorOptions = optDoReplace | optPromptReplace;
    const uint8_t selected = windowColor(ui::wcScrollerSelected);
    bool checked = false;
    dialog.onRequest = [&](EditorRequest r, EditorRequestArgument a) {
        // Other requests pass through here as well, and only the prompt is checked, since it
        // carries the cursor's place on the screen.
        if (r != reqReplacePrompt) return;
        const ui::Point at = std::get<ui::Point>(a);
        // the cursor stands just after the hit, which is on the screen in the selected colour
        EXPECT_EQ(app->screen().at(at.x - 6, at.y).ch, 't');
        EXPECT_EQ(app->screen().at(at.x - 6, at.y).attr, selected);
        EXPECT_EQ(app->screen().at(at.x - 1, at.y).attr, selected);
        checked = true;
    };
    // One answer for the one hit; any further request would be answered with cancel.
    dialog.answers = {ui::cmYes};
    editor->runSearchReplace();
    // Without this the test would pass even if the question never came and the checks inside the
    // callback never ran.
    EXPECT_TRUE(checked);
    EXPECT_NE(editor->text().find("done here"), std::string::npos);
    EXPECT_EQ(textRow(editor->cursorPos().y - editor->scrollPos().y, 0, 9), "done here");
}

}  // namespace

namespace {

TEST_F(EditorScreen, WhileTheWindowIsDraggedTheIndicatorUsesTheSingleLine) {
    editor->load("abc");
    const ui::Point o = window->indicator->makeGlobal({0, 0});
    window->setState(ui::sfDragging, true);
    // 196 is the single horizontal line of code page 437 and 205 the double one. The text is
    // unmodified, so the first cell shows the line and not the mark.
    EXPECT_EQ(app->screen().at(o.x, o.y).ch, cp437::toUnicode(196));
    EXPECT_EQ(app->screen().at(o.x, o.y).attr, window->mapColor(ui::wcFrameIcons));
    window->setState(ui::sfDragging, false);
    EXPECT_EQ(app->screen().at(o.x, o.y).ch, cp437::toUnicode(205));
    EXPECT_EQ(app->screen().at(o.x, o.y).attr, window->mapColor(ui::wcFrameActive));
}

TEST_F(EditorScreen, AResizedViewKeepsItsScrollInRange) {
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "z" + std::to_string(i) + "\r\n";
    editor->load(text);
    editor->scrollTo(200, 100);
    EXPECT_EQ(editor->scrollPos(), (ui::Point{256 - editor->width(), editor->extent().y - editor->height()}));
    // The view grows to 68 by 18, so the limits shrink to 188 and 13 and the old scroll position
    // would lie outside them.
    window->locate(ui::Rect(0, 0, 70, 20));
    EXPECT_EQ(editor->height(), 18);
    EXPECT_EQ(editor->scrollPos(), (ui::Point{256 - editor->width(), editor->extent().y - editor->height()}));
    // Back to column 0, since the short lines are out of sight at column 188. The 18 rows now show
    // the last 18 of 31 lines.
    editor->scrollTo(0, editor->scrollPos().y);
    EXPECT_EQ(textRow(editor->height() - 2, 0, 3), "z30");
    EXPECT_EQ(textRow(editor->height() - 1, 0, 3), "   ") << "the empty line after the last line break";
}

}  // namespace
