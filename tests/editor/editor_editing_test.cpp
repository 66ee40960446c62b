// Editing the text model: movement, deletion, typing, line breaks, undo, the length limit,
// date and weekday.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_date.h"
#include "editor/editor_fixture.h"
#include "terminal/key_codes.h"
#include "terminal/scripted_clock.h"
#include "text/cp437_literal.h"

using namespace editor;
using editortest::GrowingEditor;

namespace {

using namespace cp437::literals;

void command(EditorView& e, uint16_t cmd) {
    ui::Event ev = ui::Event::command(cmd);
    e.handleEvent(ev);
}

void key(EditorView& e, uint16_t code, uint8_t shift = 0) {
    ui::Event ev = ui::Event::key(code, shift);
    e.handleEvent(ev);
}

// The cast keeps bytes from 0x80 up within 0 to 255; a signed char would otherwise be
// sign-extended into a different 16-bit key code.
void type(EditorView& e, const std::string& text) {
    for (char c : text) key(e, static_cast<uint8_t>(c));
}

class Editing : public ::testing::Test {
protected:
    // Declared before e, so it is constructed first and destroyed last and spans the editor's
    // whole life.
    editortest::EditorStateGuard guard;
    GrowingEditor e;  // 40 x 10

    // An empty selection at the given offset is how the tests place the cursor without selecting
    // anything.
    void loadAt(const std::string& text, uint32_t cursor) {
        e.load(text);
        e.setSelection(cursor, cursor, false);
    }
};

// Moving or deleting in an empty text must neither leave offset 0 nor count as a change. The
// height stays 1 because even an empty text has one line.
TEST_F(Editing, AnEmptyTextStaysAtOffsetZeroWhateverMoves) {
    for (uint16_t cmd : {cmMoveCharLeft, cmMoveCharRight, cmMoveWordLeft, cmMoveWordRight, cmMoveLineStart,
                         cmMoveLineEnd, cmMoveLineUp, cmMoveLineDown, cmMovePageUp, cmMovePageDown, cmMoveTextStart,
                         cmMoveTextEnd, cmDeleteBack, cmDeleteForward}) {
        command(e, cmd);
        EXPECT_EQ(e.cursorOffset(), 0u) << cmd;
        EXPECT_EQ(e.textLength(), 0u) << cmd;
        EXPECT_EQ(e.extent().y, 1) << cmd;
    }
    EXPECT_FALSE(e.modified());
}

// from and to are byte offsets into text, with CR and LF counting one each.
struct MoveCase {
    const char* name;
    std::string text;
    uint32_t from;
    uint16_t command;
    uint32_t to;
};

TEST_F(Editing, MovementCommandsLandWhereTheTextSays) {
    const std::string lines = "abc\r\ndef\r\nghi\r\njkl\r\nmno";  // lines start at 0, 5, 10, 15, 20
    // In code page 437 the umlaut is a single byte, so "baz" starts at offset 12 and the text ends
    // at 15.
    const std::string words = "foo bar_1 ä baz"_cp.data();        // ä is not a word character
    // Vertical moves go by screen column, not by byte. In the tab cases the tab fills columns 0 to
    // 7: from offset 7, column 3 of the second line, Up lands on the tab at 0, while from offset
    // 12, column 8, it lands on the x at 1.
    const std::vector<MoveCase> cases = {
        {"up on the first line", lines, 2, cmMoveLineUp, 0},
        {"down on the last line", lines, 21, cmMoveLineDown, 23},
        {"page up three lines below the top", lines, 16, cmMovePageUp, 0},
        {"page down past the end", lines, 6, cmMovePageDown, 23},
        {"down keeps the column", lines, 2, cmMoveLineDown, 7},
        {"up keeps the column", lines, 18, cmMoveLineUp, 13},
        {"up to a shorter line stops at its end", "abcdef\r\nxy", 8 + 2, cmMoveLineUp, 2},
        {"down to a shorter line stops at its end", "abcdef\r\nxy", 5, cmMoveLineDown, 10},
        {"a column inside a tab lands before it", "\tx\r\nabcdef", 7, cmMoveLineUp, 0},
        {"a column just after a tab", "\tx\r\nabcdefghij", 12, cmMoveLineUp, 1},
        {"right over CR LF", "ab\r\ncd", 2, cmMoveCharRight, 4},
        {"left over CR LF", "ab\r\ncd", 4, cmMoveCharLeft, 2},
        {"right at the end", "ab", 2, cmMoveCharRight, 2},
        {"a lone LF is a character", "ab\ncd", 2, cmMoveCharRight, 3},
        {"a lone LF ends no line", "ab\ncd", 1, cmMoveLineEnd, 5},
        {"line start after CR LF", lines, 8, cmMoveLineStart, 5},
        {"line end before CR", lines, 5, cmMoveLineEnd, 8},
        {"next word", words, 0, cmMoveWordRight, 4},
        {"next word skips an umlaut", words, 4, cmMoveWordRight, 12},
        {"previous word skips an umlaut", words, 12, cmMoveWordLeft, 4},
        {"previous word from inside a word", words, 6, cmMoveWordLeft, 4},
        {"next word at the end", words, 15, cmMoveWordRight, 15},
        {"next word over a line break", "ab\r\ncd", 0, cmMoveWordRight, 4},
        {"text start", lines, 17, cmMoveTextStart, 0},
        {"text end", lines, 3, cmMoveTextEnd, 23},
    };
    for (const MoveCase& c : cases) {
        loadAt(c.text, c.from);
        command(e, c.command);
        EXPECT_EQ(e.cursorOffset(), c.to) << c.name;
        EXPECT_FALSE(e.hasSelection()) << c.name;
        editortest::expectInvariants(e, c.name);
    }
}

// Both functions take the offset of the line start first. The tab at column 1 leads to column 8, b
// ends at 9, the next tab leads to 16 and the last one to 24. A column past the end gives the end
// of the text, offset 6.
TEST_F(Editing, TabsAdvanceToTheNextMultipleOfEight) {
    e.load("a\tb\t\tc");
    EXPECT_EQ(e.columnOf(0, 1), 1);
    EXPECT_EQ(e.columnOf(0, 2), 8);
    EXPECT_EQ(e.columnOf(0, 3), 9);
    EXPECT_EQ(e.columnOf(0, 4), 16);
    EXPECT_EQ(e.columnOf(0, 5), 24);
    EXPECT_EQ(e.offsetAtColumn(0, 8), 2u);
    EXPECT_EQ(e.offsetAtColumn(0, 5), 1u) << "a column inside a tab: the offset before the tab";
    EXPECT_EQ(e.offsetAtColumn(0, 200), 6u);
}

struct DeleteCase {
    const char* name;
    std::string text;
    uint32_t cursor;
    uint16_t command;
    std::string after;
    uint32_t cursorAfter;
};

// Deleting a word forward also takes the blanks up to the next word. A whole line goes together
// with its own CR LF; the last line has none, so the break before it stays and an empty line
// remains.
TEST_F(Editing, DeleteCommandsRemoveWhatTheirNamesSay) {
    const std::vector<DeleteCase> cases = {
        {"backspace after CR LF takes both", "ab\r\ncd", 4, cmDeleteBack, "abcd", 2},
        {"delete before CR LF takes both", "ab\r\ncd", 2, cmDeleteForward, "abcd", 2},
        {"backspace at the start", "ab", 0, cmDeleteBack, "ab", 0},
        {"delete at the end", "ab", 2, cmDeleteForward, "ab", 2},
        {"backspace", "abc", 2, cmDeleteBack, "ac", 1},
        {"word forward", "foo bar", 0, cmDeleteWordForward, "bar", 0},
        {"word forward from inside", "foo bar", 1, cmDeleteWordForward, "fbar", 1},
        {"to line start", "abc\r\ndef", 7, cmDeleteToLineStart, "abc\r\nf", 5},
        {"to line end", "abc\r\ndef", 5, cmDeleteToLineEnd, "abc\r\n", 5},
        {"to line end keeps the line break", "abc\r\ndef", 1, cmDeleteToLineEnd, "a\r\ndef", 1},
        {"whole line", "abc\r\ndef\r\nghi", 6, cmDeleteWholeLine, "abc\r\nghi", 5},
        {"whole last line", "abc\r\ndef", 6, cmDeleteWholeLine, "abc\r\n", 5},
    };
    for (const DeleteCase& c : cases) {
        loadAt(c.text, c.cursor);
        command(e, c.command);
        EXPECT_EQ(e.text(), c.after) << c.name;
        EXPECT_EQ(e.cursorOffset(), c.cursorAfter) << c.name;
        editortest::expectInvariants(e, c.name);
    }
}

// After the first backspace the text is "a", CR, LF, "b" with the cursor at 2, inside the pair.
// From there the position acts as a line start and the LF as an ordinary character, so deleting
// the line or to its end removes LF and "b". Backspace takes the CR alone.
TEST_F(Editing, ACursorLeftBetweenAJoinedCrAndLfStillDeletesSafely) {
    // deleting the x joins CR and LF around the cursor
    const std::vector<std::pair<uint16_t, std::string>> cases = {
        {cmDeleteToLineStart, "a\r\nb"},
        {cmDeleteWholeLine, "a\r"},
        {cmDeleteToLineEnd, "a\r"},
        {cmDeleteBack, "a\nb"},
    };
    for (const auto& [cmd, after] : cases) {
        loadAt("a\rx\nb", 3);
        command(e, cmDeleteBack);
        // Makes sure the cursor really is between CR and LF before the command under test runs.
        ASSERT_EQ(e.cursorOffset(), 2u);
        command(e, cmd);
        EXPECT_EQ(e.text(), after) << cmd;
        editortest::expectInvariants(e, std::to_string(cmd));
    }
}

// The third argument of setSelection differs between the two deletions, so the selection is taken
// with the cursor at either end.
TEST_F(Editing, BackspaceAndDeleteTakeTheSelectionFirstTheOthersDoNot) {
    e.load("abcdef");
    e.setSelection(1, 3, false);
    command(e, cmDeleteBack);
    EXPECT_EQ(e.text(), "adef");
    e.setSelection(1, 3, true);
    command(e, cmDeleteForward);
    EXPECT_EQ(e.text(), "af");
    e.load("abc def");
    // With true the cursor stands at the start of the selection, offset 0, so the word deletion
    // removes "abc " and not just the two selected letters.
    e.setSelection(0, 2, true);
    command(e, cmDeleteWordForward);
    EXPECT_EQ(e.text(), "def") << "the word from the cursor, not the selection";
    EXPECT_FALSE(e.hasSelection());
}

struct TypingCase {
    const char* name;
    std::string text;
    uint32_t selStart, selEnd;
    bool overwrite;
    std::string after;
};

// In overwrite mode a selection counts as the replaced text, so the character behind it survives:
// "abcd" with "bc" selected becomes "aXd", not "aX".
TEST_F(Editing, TypingInsertsOrOverwritesOrReplacesTheSelection) {
    const std::vector<TypingCase> cases = {
        {"insert", "abc", 1, 1, false, "aXbc"},
        {"overwrite replaces the next character", "abc", 1, 1, true, "aXc"},
        {"overwrite at the line end inserts", "ab\r\ncd", 2, 2, true, "abX\r\ncd"},
        {"overwrite at the text end inserts", "ab", 2, 2, true, "abX"},
        {"overwrite replaces CR LF as a whole? no: at CR it is the line end", "a\r\nb", 1, 1, true, "aX\r\nb"},
        {"a selection is replaced when inserting", "abcd", 1, 3, false, "aXd"},
        {"a selection is replaced when overwriting", "abcd", 1, 3, true, "aXd"},
    };
    for (const TypingCase& c : cases) {
        e.load(c.text);
        // The same editor serves all cases and the command only toggles, so it is sent just when
        // the mode differs from the one wanted.
        if (e.overwriteMode() != c.overwrite) command(e, cmToggleInsert);
        e.setSelection(c.selStart, c.selEnd, false);
        key(e, 'X');
        EXPECT_EQ(e.text(), c.after) << c.name;
        EXPECT_TRUE(e.modified()) << c.name;
        editortest::expectInvariants(e, c.name);
    }
}

// An event still marked evKeyDown after handleEvent was not consumed, so the owner can act on it.
// Tab is stored as one byte but moves the cursor to column 8.
TEST_F(Editing, ControlKeysWithoutAnEntryAreNotTypedButTabIs) {
    e.load("");
    ui::Event esc = ui::Event::key(term::kbEsc);
    e.handleEvent(esc);
    EXPECT_EQ(esc.what, ui::evKeyDown) << "Esc passes on to the owner";
    ui::Event ctrlP = ui::Event::key(term::kbCtrlP);
    e.handleEvent(ctrlP);
    EXPECT_EQ(ctrlP.what, ui::evKeyDown);
    key(e, term::kbTab);
    EXPECT_EQ(e.text(), "\t");
    EXPECT_EQ(e.cursorPos().x, 8);
}

// The command and the Ins key toggle the same mode, and the sfCursorIns flag follows it both ways.
TEST_F(Editing, OverwriteModeShowsABlockCursor) {
    command(e, cmToggleInsert);
    EXPECT_TRUE(e.overwriteMode());
    EXPECT_TRUE(e.getState(ui::sfCursorIns));
    key(e, term::kbIns);
    EXPECT_FALSE(e.overwriteMode());
    EXPECT_FALSE(e.getState(ui::sfCursorIns));
}

struct IndentCase {
    const char* name;
    std::string text;
    uint32_t cursor;
    bool autoIndent;
    std::string after;
};

// Only blanks before the cursor are copied. With the cursor at 2 in "    ab", two blanks are
// copied and the two behind the cursor move down with the text, so the new line again has four.
TEST_F(Editing, ALineBreakCopiesOnlyTheBlanksAndTabsBeforeTheCursor) {
    const std::vector<IndentCase> cases = {
        {"blanks and a tab", "  \tabc", 4, true, "  \ta\r\n  \tbc"},
        {"cursor inside the indentation", "    ab", 2, true, "  \r\n    ab"},
        {"no indentation", "abc", 1, true, "a\r\nbc"},
        {"indentation of the current line only", "  a\r\nb", 6, true, "  a\r\nb\r\n"},
        {"switched off", "  ab", 3, false, "  a\r\nb"},
        {"at a line start after CR LF", "x\r\n  y", 6, true, "x\r\n  y\r\n  "},
    };
    for (const IndentCase& c : cases) {
        loadAt(c.text, c.cursor);
        // Ctrl-O toggles, and the setting carries over from one case to the next, so it is pressed
        // only when it has to change.
        if (e.autoIndent() != c.autoIndent) key(e, term::kbCtrlO);
        key(e, term::kbEnter);
        EXPECT_EQ(e.text(), c.after) << c.name;
        // Compares the cursor's column on screen with the one worked out anew from the text, which
        // would reveal a position not updated for the copied indentation.
        EXPECT_EQ(e.cursorPos().x, e.columnOf(e.lineStart(e.cursorOffset()), e.cursorOffset())) << c.name;
        editortest::expectInvariants(e, c.name);
    }
}

// The selection covers the second blank, "a" and "b". One blank is left before the break, yet the
// new line gets two, because the indentation is measured before the selection is deleted.
TEST_F(Editing, ALineBreakOverASelectionIndentsAsTheLineStoodBefore) {
    e.load("  abc");
    key(e, term::kbCtrlO);
    e.setSelection(1, 4, false);
    key(e, term::kbEnter);
    EXPECT_EQ(e.text(), " \r\n  c") << "the indentation, not the bytes of the line break";
}

// Backspacing over letters just typed only shortens the run that undo has to remove. They are not
// kept as deleted text, so undo takes out the remaining "a" and brings nothing back, which is why
// no selection appears.
TEST_F(Editing, UndoOfTypedThenDeletedLettersRemovesThemAll) {
    loadAt("xy", 1);
    type(e, "abc");
    key(e, term::kbBack);
    key(e, term::kbBack);
    EXPECT_EQ(e.text(), "xay");
    command(e, cmUndoEdit);
    EXPECT_EQ(e.text(), "xy");
    EXPECT_EQ(e.cursorOffset(), 1u);
    EXPECT_FALSE(e.hasSelection());
    command(e, cmUndoEdit);
    EXPECT_EQ(e.text(), "xy") << "one level only";
}

// One undo reverses both halves of the edit: it removes the typed "Z" and puts "bcd" back at
// offsets 1 to 4, with the cursor behind it.
TEST_F(Editing, UndoBringsDeletedTextBackSelected) {
    loadAt("abcdef", 1);
    key(e, term::kbDel);
    key(e, term::kbDel);
    key(e, term::kbDel);
    type(e, "Z");
    EXPECT_EQ(e.text(), "aZef");
    command(e, cmUndoEdit);
    EXPECT_EQ(e.text(), "abcdef");
    EXPECT_EQ(e.selectionStart(), 1u);
    EXPECT_EQ(e.selectionEnd(), 4u);
    EXPECT_EQ(e.cursorOffset(), 4u);
    editortest::expectInvariants(e);
    command(e, cmUndoEdit);
    EXPECT_EQ(e.text(), "abcdef") << "the restoration itself records nothing";
}

// Backspace removes d, c and b in that order, so undo must return them in reverse to get "bcd".
TEST_F(Editing, UndoRestoresBackspacedTextInTextOrder) {
    loadAt("abcdef", 4);
    key(e, term::kbBack);
    key(e, term::kbBack);
    key(e, term::kbBack);
    EXPECT_EQ(e.text(), "aef");
    command(e, cmUndoEdit);
    EXPECT_EQ(e.text(), "abcdef");
    EXPECT_EQ(e.selectionStart(), 1u);
    EXPECT_EQ(e.selectionEnd(), 4u);
}

// Left and Right bring the cursor back to offset 3, yet the undo is gone: the move itself discards
// it, not the resulting position.
TEST_F(Editing, ACursorMoveDiscardsTheUndoAndDisablesItsCommand) {
    e.setState(ui::sfActive, true);
    loadAt("abcdef", 3);
    key(e, term::kbDel);
    EXPECT_TRUE(ui::View::commandEnabled(cmUndoEdit));
    key(e, term::kbLeft);
    key(e, term::kbRight);
    EXPECT_FALSE(ui::View::commandEnabled(cmUndoEdit));
    command(e, cmUndoEdit);
    EXPECT_EQ(e.text(), "abcef");
    // commandEnabled is a static query, not tied to one view, so the editor is made inactive again
    // before the test ends.
    e.setState(ui::sfActive, false);
}

TEST_F(Editing, UndoAfterAGrowthAndShrinkOfTheBlockStillFindsItsBytes) {
    // Deleting a long run and retyping a little makes the block shrink and grow around the
    // undo area; the bytes must come back intact.
    std::string text(5000, 'a');
    // Cycling through the alphabet makes neighbouring bytes differ, so restored text that was
    // shifted or overwritten shows up in the comparison. A run of equal letters would hide it.
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
    loadAt(text, 4000);
    e.setSelection(10, 4000, false);
    key(e, term::kbBack);
    type(e, "xyz");
    command(e, cmUndoEdit);
    EXPECT_EQ(e.text(), text);
}

// A refused key reports reqOutOfMemory once and leaves text, cursor and modified flag as they
// were.
TEST_F(Editing, AtTheLengthLimitOneMoreCharacterIsRefusedAndNothingChanges) {
    editortest::RecordedDialog dialog;
    const std::string full(maxTextLength, 'q');
    loadAt(full, 100);
    e.setSelection(100, 100, false);
    key(e, 'x');
    EXPECT_EQ(dialog.count(reqOutOfMemory), 1u);
    EXPECT_EQ(e.textLength(), maxTextLength);
    EXPECT_EQ(e.text(), full);
    EXPECT_EQ(e.cursorOffset(), 100u);
    EXPECT_FALSE(e.modified());
    // still usable: deleted text kept for undo counts until the cursor moves
    key(e, term::kbBack);
    EXPECT_EQ(e.textLength(), maxTextLength - 1);
    key(e, 'x');
    EXPECT_EQ(dialog.count(reqOutOfMemory), 2u);
    // Left and Right return to offset 99 but drop the undo, which frees the room of the deleted
    // character. The next x then fits and lands at index 99 without another request.
    key(e, term::kbLeft);
    key(e, term::kbRight);
    key(e, 'x');
    EXPECT_EQ(e.textLength(), maxTextLength);
    EXPECT_EQ(e.text()[99], 'x');
    EXPECT_EQ(dialog.count(reqOutOfMemory), 2u);
}

// The last constructor argument sets the block size, here 4 bytes. Text that fills it exactly is
// accepted; one more byte makes insertText return false and raises the request.
TEST_F(Editing, AViewWithAFixedBlockRefusesTextBeyondIt) {
    editortest::RecordedDialog dialog;
    EditorView fixed(ui::Rect(0, 0, 20, 5), nullptr, nullptr, nullptr, 4);
    ASSERT_TRUE(fixed.isValid());
    EXPECT_EQ(fixed.capacity(), 4u);
    EXPECT_TRUE(fixed.insertText("abcd", false));
    EXPECT_FALSE(fixed.insertText("e", false));
    EXPECT_EQ(fixed.text(), "abcd");
    EXPECT_EQ(dialog.count(reqOutOfMemory), 1u);
}

TEST_F(Editing, DateAndWeekdayAreInsertedAsTheirGermanTexts) {
    struct DateCase {
        int year, month, day;
        std::string date, weekday;
    };
    // Day and month are padded to two places with a blank and a blank follows the year, so every
    // date text has 2+1+2+1+4+1 = 11 characters.
    const std::vector<DateCase> cases = {
        {1994, 3, 5, " 5. 3.1994 ", "Sonnabend"},
        {1993, 12, 24, "24.12.1993 ", "Freitag"},
        {2026, 12, 22, "22.12.2026 ", "Dienstag"},
        {2026, 12, 20, "20.12.2026 ", "Sonntag"},
    };
    term::ScriptedClock clock;
    host::setClock(&clock);
    for (const DateCase& c : cases) {
        host::LocalTime t;
        t.year = c.year;
        t.month = c.month;
        t.day = c.day;
        clock.setNow(t);
        e.load("ab");
        e.setSelection(1, 1, false);
        command(e, cmInsertDate);
        EXPECT_EQ(e.text(), "a" + c.date + "b");
        EXPECT_EQ(e.dateText().size(), 11u);
        // The cursor stands behind the inserted date, so the weekday follows it directly.
        command(e, cmInsertWeekday);
        EXPECT_EQ(e.text(), "a" + c.date + c.weekday + "b");
        EXPECT_EQ(e.weekdayText(), c.weekday);
        EXPECT_TRUE(e.modified());
    }
    // The host holds a pointer to the local clock, so it must be taken back before the clock goes
    // out of scope. The checks above are EXPECTs, which do not leave the function early.
    host::setClock(nullptr);
    const std::vector<std::string> names = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                            "Donnerstag", "Freitag", "Sonnabend"};
    // Weekdays are numbered from 0 for Sunday to 6 for Sonnabend.
    for (int d = 0; d < 7; ++d) EXPECT_EQ(weekdayName(d), names[static_cast<size_t>(d)]);
}

// The clock is not set here, so the date is the one a new ScriptedClock starts with, 1 January
// 1993. It takes the place of "bc".
TEST_F(Editing, TheDateReplacesASelection) {
    term::ScriptedClock clock;
    host::setClock(&clock);
    e.load("abcd");
    e.setSelection(1, 3, false);
    command(e, cmInsertDate);
    EXPECT_EQ(e.text(), "a 1. 1.1993 d");
    host::setClock(nullptr);
}

}  // namespace
