// Selection, block selection, the clipboard and the key tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/editor_key_maps.h"
#include "editor/editor_state.h"
#include "terminal/key_codes.h"

using namespace editor;
using editortest::GrowingEditor;

namespace {

// Sends one key press through handleEvent(), so key tables, prefixes and the Shift state all take
// part as they do for real input.
void key(EditorView& e, uint16_t code, uint8_t shift = 0) {
    ui::Event ev = ui::Event::key(code, shift);
    e.handleEvent(ev);
}

class Selecting : public ::testing::Test {
protected:
    editortest::EditorStateGuard guard;
    GrowingEditor e;
};

// The anchor stays at 1 while the cursor moves. Two steps right select 1 to 3; three steps left
// cross the anchor and select 0 to 1, with the cursor now at the start of the selection. A cursor
// key without Shift drops the selection.
TEST_F(Selecting, ShiftWithCursorKeysExtendsTheSelectionFromItsFarEnd) {
    e.load("abc\r\ndef");
    e.setSelection(1, 1, false);
    key(e, term::kbRight, term::kbLeftShift);
    key(e, term::kbRight, term::kbRightShift);
    EXPECT_EQ(e.selectionStart(), 1u);
    EXPECT_EQ(e.selectionEnd(), 3u);
    key(e, term::kbLeft, term::kbLeftShift);
    key(e, term::kbLeft, term::kbLeftShift);
    key(e, term::kbLeft, term::kbLeftShift);
    EXPECT_EQ(e.selectionStart(), 0u);
    EXPECT_EQ(e.selectionEnd(), 1u);
    EXPECT_EQ(e.cursorOffset(), 0u);
    key(e, term::kbRight);
    EXPECT_FALSE(e.hasSelection());
}

// With Shift the code counts as Right, so two presses select "ab" and type nothing. The same code
// without Shift is the character and replaces those two letters.
TEST_F(Selecting, ShiftMakesKeypadDigitsCursorKeys) {
    e.load("abcdef");
    // keypad 6 with Num Lock on: scan code of Right, character '6'
    key(e, 0x4D36, term::kbLeftShift);
    key(e, 0x4D36, term::kbLeftShift);
    EXPECT_EQ(e.text(), "abcdef");
    EXPECT_EQ(e.selectionEnd(), 2u);
    EXPECT_EQ(e.selectionStart(), 0u);
    key(e, 0x4D36);
    EXPECT_EQ(e.text(), "6cdef") << "without Shift it stays a digit, typed over the selection";
}

// Offset 5 is in the line at 4, so the selection runs from 4 to 8, line break included. Extending
// to 9 takes in the line up to 12. The anchor remains the start of the first line, 4, so extending
// back to 1 gives 0 to 4.
TEST_F(Selecting, WholeLineModeSelectsWholeLinesBothWays) {
    e.load("aa\r\nbb\r\ncc\r\ndd");  // lines at 0, 4, 8, 12
    e.placeCursor(5, pmWholeLines);
    EXPECT_EQ(e.selectionStart(), 4u);
    EXPECT_EQ(e.selectionEnd(), 8u);
    e.placeCursor(9, pmWholeLines | pmExtend);
    EXPECT_EQ(e.selectionStart(), 4u);
    EXPECT_EQ(e.selectionEnd(), 12u);
    e.placeCursor(1, pmWholeLines | pmExtend);
    EXPECT_EQ(e.selectionStart(), 0u);
    EXPECT_EQ(e.cursorOffset(), 0u);
    EXPECT_EQ(e.selectionEnd(), 4u) << "from the line of the cursor up to the anchor";
}

// After Ctrl-K B, plain cursor keys extend the selection as if Shift were held. Typing over it
// ends the mode, so the next Right no longer selects. The second round ends it with Ctrl-K H
// instead, which also drops the selection, and shows that the second key may be a control key or a
// capital.
TEST_F(Selecting, BlockSelectionExtendsUntilTheNextChange) {
    e.load("abcdef");
    key(e, term::kbCtrlK);
    key(e, 'b');
    EXPECT_TRUE(e.blockSelecting());
    key(e, term::kbRight);
    key(e, term::kbRight);
    EXPECT_EQ(e.selectionEnd(), 2u);
    key(e, 'X');
    EXPECT_FALSE(e.blockSelecting());
    EXPECT_EQ(e.text(), "Xcdef");
    key(e, term::kbRight);
    EXPECT_FALSE(e.hasSelection());
    key(e, term::kbCtrlK);
    key(e, term::kbCtrlB);
    key(e, term::kbRight);
    key(e, term::kbCtrlK);
    key(e, 'H');
    EXPECT_FALSE(e.hasSelection());
    EXPECT_FALSE(e.blockSelecting());
}

// `after` is the text once "X" has been typed at offset 2 and then all of `keys` have been sent,
// so the keys start from "abXcd\r\nef" with the cursor at 3.
struct PrefixCase {
    const char* name;
    std::vector<uint16_t> keys;
    std::string after;
};

// A prefix covers exactly one key, whether or not the second table has an entry for it. After
// Ctrl-Q the "z" has none and is typed, and the "d" that follows is an ordinary letter. Ctrl-Q
// after Ctrl-K is likewise used up as the second key and starts no new prefix.
TEST_F(Selecting, PrefixKeysPickTheSecondTableForOneKey) {
    const std::vector<PrefixCase> cases = {
        {"Ctrl-Q then a letter without an entry types it", {term::kbCtrlQ, 'x'}, "abXcd\r\nefx"},
        {"Ctrl-Q D goes to the line end", {term::kbCtrlQ, 'd', '!'}, "abXcd!\r\nef"},
        {"Ctrl-Q Ctrl-S goes to the line start", {term::kbCtrlQ, term::kbCtrlS, '!'}, "!abXcd\r\nef"},
        {"Ctrl-Q R goes to the text start", {term::kbCtrlQ, 'R', '!'}, "!abXcd\r\nef"},
        {"Ctrl-Q C goes to the text end", {term::kbCtrlQ, 'c', '!'}, "abXcd\r\nef!"},
        {"Ctrl-Q Y deletes to the line end", {term::kbCtrlQ, 'y'}, "abX\r\nef"},
        {"Ctrl-Q H deletes to the line start", {term::kbCtrlQ, 'h'}, "cd\r\nef"},
        {"the prefix lasts one key", {term::kbCtrlQ, 'z', 'd'}, "abXzdcd\r\nef"},
        {"Ctrl-Q after Ctrl-K is no prefix again: D is typed",
         {term::kbCtrlK, term::kbCtrlQ, 'd', '!'},
         "abXd!cd\r\nef"},
    };
    for (const PrefixCase& c : cases) {
        e.load("abcd\r\nef");
        e.setSelection(2, 2, false);
        key(e, 'X');
        // This row is picked out by words in its name, so renaming it would change where its key
        // is typed. Offset 10 is beyond the 9 bytes of the text, and the expected result has the
        // "x" at the end.
        if (std::string(c.name).find("without an entry") != std::string::npos) e.setSelection(10, 10, false);
        for (uint16_t k : c.keys) key(e, k);
        EXPECT_EQ(e.text(), c.after) << c.name;
        EXPECT_EQ(e.keyPrefix(), 0) << c.name;
    }
}

// Prefix 0 stands for no prefix pending. Ctrl-K and Ctrl-Q map to switchTo values there, which
// choose the table for the next key instead of running a command. A new table entry needs the
// sizes here adjusted.
TEST(KeyMaps, TablesHoldTheirEntriesInOrder) {
    EXPECT_EQ(mainKeyMap.size(), 37u);
    EXPECT_EQ(quickKeyMap.size(), 8u);
    EXPECT_EQ(blockKeyMap.size(), 5u);
    struct LookUp {
        uint16_t prefix, key, result;
    };
    const std::vector<LookUp> cases = {
        {0, term::kbBack, cmDeleteBack},
        {0, term::kbCtrlH, cmDeleteBack},
        {0, term::kbEnter, cmBreakLine},
        {0, term::kbCtrlM, cmBreakLine},
        {0, term::kbCtrlK, switchToBlockKeys},
        {0, term::kbCtrlQ, switchToQuickKeys},
        {0, term::kbCtrlL, cmRepeatSearch},
        {0, term::kbShiftIns, cmClipPaste},
        {0, term::kbShiftDel, cmClipCut},
        {0, term::kbCtrlIns, cmClipCopy},
        {0, term::kbCtrlDel, cmClearSelection},
        {0, term::kbCtrlPgUp, cmMoveTextStart},
        {0, term::kbCtrlPgDn, cmMoveTextEnd},
        {0, term::kbDel, cmDeleteForward},
        {1, 'A', cmReplaceText},
        {1, 'F', cmFindText},
        {2, 'K', cmClipCopy},
        {2, 'Y', cmClipCut},
        {2, 'C', cmClipPaste},
    };
    for (const LookUp& c : cases) {
        auto r = lookUpKey(keyMapFor(c.prefix), c.key);
        // Guards the dereference below and stops at the first key without an entry.
        ASSERT_TRUE(r.has_value()) << std::hex << c.key;
        EXPECT_EQ(*r, c.result) << std::hex << c.key;
    }
    // A plain letter has no entry in the main table, which leaves it to be typed as text. The
    // casts give the braced list a single element type, without which the loop would not compile.
    for (uint16_t none : {uint16_t(term::kbTab), uint16_t(term::kbEsc), uint16_t(term::kbF1), uint16_t('a'),
                          uint16_t(term::kbCtrlEnter)})
        EXPECT_FALSE(lookUpKey(mainKeyMap, none).has_value()) << std::hex << none;
}

// The clipboard is itself an editor, reached through a pointer in the shared editor state. Copying
// writes into it and pasting reads its selection, so tests prepare and check it like any other
// text.
class Clipboard : public ::testing::Test {
protected:
    editortest::EditorStateGuard guard;
    // Members are built in the order of declaration, and the test that moves the clipboard block
    // needs this editor's block to lie before the clipboard's. Keep it ahead of `clip`.
    GrowingEditor e;
    GrowingEditor clip;
    void SetUp() override {
        clip.setUndoEnabled(false);
        editorState().clipboardEditor = &clip;
    }
};

// The copy goes over the clipboard's own selection only: "old" becomes "world" and " text" stays.
// The new text is left selected from 0 to 5 because a paste takes the selection, so the next one
// inserts just what was copied.
TEST_F(Clipboard, CopyReplacesTheClipboardSelectionAndSelectsItThere) {
    clip.load("old text");
    clip.setSelection(0, 3, false);
    e.load("hello world");
    e.setSelection(6, 11, false);
    key(e, term::kbCtrlIns);
    EXPECT_EQ(clip.text(), "world text");
    EXPECT_EQ(clip.selectionStart(), 0u);
    EXPECT_EQ(clip.selectionEnd(), 5u);
    EXPECT_FALSE(clip.modified()) << "the clipboard is never modified";
    EXPECT_EQ(e.text(), "hello world");
}

TEST_F(Clipboard, CtrlKThenKInAnyFormCopies) {
    for (uint16_t second : {uint16_t('k'), uint16_t('K'), uint16_t(term::kbCtrlK)}) {
        // Empties the clipboard in each round, so that a copy from the round before cannot make
        // this one pass.
        clip.load("");
        e.load("word");
        e.setSelection(0, 4, false);
        key(e, term::kbCtrlK);
        key(e, second);
        EXPECT_EQ(clip.text(), "word") << std::hex << second;
        EXPECT_EQ(e.text(), "word");
    }
}

// Walks the byte values in ascending order, which is why the underscore (0x5F) stands between Z
// and a. No byte from 0x80 up may be a word character; the whole word search relies on that for
// umlauts.
TEST(WordChars, AreDigitsAsciiLettersAndTheUnderscoreOnly) {
    std::string words;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int c = 0; c < 256; ++c)
        if (wordChars[static_cast<size_t>(c)]) words += static_cast<char>(c);
    EXPECT_EQ(words, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz");
}

// Only the selected "YZ" is inserted, not the whole clipboard text. The cursor moves from 1 to 3,
// behind the two new bytes.
TEST_F(Clipboard, PasteInsertsTheClipboardSelectionUnselected) {
    clip.load("XYZ");
    clip.setSelection(1, 3, false);
    e.load("ab");
    e.setSelection(1, 1, false);
    key(e, term::kbShiftIns);
    EXPECT_EQ(e.text(), "aYZb");
    EXPECT_FALSE(e.hasSelection());
    EXPECT_EQ(e.cursorOffset(), 3u);
}

// The cut text stays selected in the clipboard and the cursor stays at 0, so the paste right after
// it restores the line.
TEST_F(Clipboard, CutMovesTheSelection) {
    e.load("one two");
    e.setSelection(0, 4, false);
    key(e, term::kbShiftDel);
    EXPECT_EQ(e.text(), "two");
    EXPECT_EQ(clip.text(), "one ");
    key(e, term::kbCtrlK);
    key(e, 'c');
    EXPECT_EQ(e.text(), "one two");
}

// The clipboard is already at the limit, so two more bytes do not fit. A cut must delete only
// after its copy has succeeded, or the text would be gone from both places.
TEST_F(Clipboard, ACutWhoseCopyFailsDeletesNothing) {
    editortest::RecordedDialog dialog;
    clip.load(std::string(maxTextLength, 'c'));
    e.load("abc");
    e.setSelection(0, 2, false);
    key(e, term::kbShiftDel);
    EXPECT_EQ(dialog.count(reqOutOfMemory), 1u);
    EXPECT_EQ(e.text(), "abc");
    EXPECT_EQ(clip.textLength(), maxTextLength);
}

TEST_F(Clipboard, TheClipboardItselfAndAMissingClipboardDoNothing) {
    clip.load("abc");
    clip.setSelection(0, 3, false);
    EXPECT_FALSE(clip.copyToClipboard());
    clip.pasteFromClipboard();
    EXPECT_EQ(clip.text(), "abc");
    // Without a clipboard the copy reports false, so the cut after it has to keep "xy" and the
    // paste has nothing to insert.
    editorState().clipboardEditor = nullptr;
    e.load("xy");
    e.setSelection(0, 2, false);
    EXPECT_FALSE(e.copyToClipboard());
    key(e, term::kbShiftDel);
    key(e, term::kbShiftIns);
    EXPECT_EQ(e.text(), "xy");
}

TEST_F(Clipboard, ThePastedTextIsReadAfterTheGrowthMovedTheClipboardBlock) {
    // e's block lies before the clipboard's in the area: e growing past the area's first
    // storage step moves (and reallocates) the clipboard block under the paste.
    std::string big(60000, 'e');
    e.load(big);
    clip.load("PASTE ME");
    clip.setSelection(0, 8, false);
    // Kept only to be compared later. It must not be read through, since the block it points to
    // may have been moved by then.
    const uint8_t* before = clip.buffer();
    // Adds 600 times 8 bytes, 4800 in all, which takes the text from 60000 to 64800. A paste that
    // fetched the source address before making room would copy from the old place.
    for (int i = 0; i < 600; ++i) {
        e.setSelection(e.textLength(), e.textLength(), false);
        key(e, term::kbShiftIns);
    }
    // Proves that the block really moved. If it stayed where it was, the checks below would pass
    // without testing anything.
    EXPECT_NE(clip.buffer(), before);
    const std::string t = e.text();
    ASSERT_EQ(t.size(), big.size() + 600 * 8);
    for (int i = 0; i < 600; ++i) EXPECT_EQ(t.substr(big.size() + static_cast<size_t>(i) * 8, 8), "PASTE ME") << i;
}

// Enabled commands belong to ui::View as a whole, not to one editor, so the active view has to
// keep them up to date and turn its own off when it becomes inactive.
TEST_F(Clipboard, PasteIsEnabledOnlyWhileTheClipboardHasASelectionAndTheViewIsActive) {
    clip.load("abc");
    e.load("xyz");
    e.setState(ui::sfActive, true);
    e.setSelection(0, 0, false);
    e.requestUpdate(ufState);
    EXPECT_FALSE(ui::View::commandEnabled(cmClipPaste));
    EXPECT_FALSE(ui::View::commandEnabled(cmClipCopy));
    EXPECT_TRUE(ui::View::commandEnabled(cmFindText));
    clip.setSelection(0, 2, false);
    // Comes after the clipboard's selection is set, so that this editor's own update finds it
    // there when it decides about paste.
    e.setSelection(0, 1, false);
    EXPECT_TRUE(ui::View::commandEnabled(cmClipPaste));
    EXPECT_TRUE(ui::View::commandEnabled(cmClipCopy));
    EXPECT_TRUE(ui::View::commandEnabled(cmClearSelection));
    // Find, replace and search again need no selection, yet they too must go off once the view is
    // inactive.
    e.setState(ui::sfActive, false);
    for (uint16_t c :
         {cmClipPaste, cmClipCopy, cmClipCut, cmClearSelection, cmFindText, cmReplaceText, cmRepeatSearch, cmUndoEdit})
        EXPECT_FALSE(ui::View::commandEnabled(c)) << c;
}

}  // namespace
