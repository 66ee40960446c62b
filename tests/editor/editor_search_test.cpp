// Find, replace and replace all, with their options and requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/editor_state.h"
#include "terminal/key_codes.h"
#include "text/cp437_literal.h"
#include "ui/group.h"

using namespace editor;
using editortest::GrowingEditor;

namespace {

using namespace cp437::literals;

// Views the string's bytes as uint8_t, since the scanners take a raw block and a size. The result
// is the hit's offset from the start of the block, or empty when there is none.
std::optional<uint32_t> scanText(const std::string& text, const std::string& pattern, bool exact) {
    const auto* block = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<uint32_t>(text.size());
    return exact ? scanExact(block, size, pattern) : scanIgnoreCase(block, size, pattern);
}

// `expected` is signed so that -1 can stand for no hit. The test looks at the sign first and casts
// to uint32_t only for real offsets.
struct ScanCase {
    const char* name;
    std::string text, pattern;
    bool exact;
    int expected;  // -1: not found
};

// Folding may touch only a-z and A-Z. The bytes 0x11 and '1' (0x31) differ only in bit 5, as do
// '@' (0x40) and '`' (0x60), so a scanner that simply ignored that bit would wrongly match both
// pairs. In the first row the capital S at 0 is passed over and the hit is at 8.
TEST(Scans, FindTheFirstFullOccurrence) {
    const ScanCase cases[] = {
        {"exact", "Strasse strasse", "strasse", true, 8},
        {"ignoring case a-z", "xx STRASSE", "strasse", false, 3},
        {"ignoring case the other way", "xx strasse", "STRASSE", false, 3},
        {"umlauts match only themselves", "Ä"_cp.data(), "ä"_cp.data(), false, -1},  // A-umlaut vs a-umlaut
        {"sharp s only itself", "ss", "ß"_cp.data(), false, -1},
        {"sharp s found", "aß"_cp.data(), "ß"_cp.data(), false, 1},
        {"digits are not folded", "\x11", "1", false, -1},
        {"bit 5 of punctuation is not ignored", "@", "`", false, -1},
        {"empty pattern", "abc", "", true, -1},
        {"empty pattern ignoring case", "abc", "", false, -1},
        {"empty block", "", "a", true, -1},
        {"pattern longer than the block", "ab", "abc", false, -1},
        {"a partial hit at the end is none", "xxab", "abc", true, -1},
        {"overlapping: first pair", "aaa", "aa", true, 0},
        {"high bytes exact", "─══"_cp.data(), "══"_cp.data(), false, 1},
    };
    for (const ScanCase& c : cases) {
        auto r = scanText(c.text, c.pattern, c.exact);
        if (c.expected < 0)
            EXPECT_FALSE(r.has_value()) << c.name;
        else {
            // Must be an ASSERT: the next line dereferences the optional. It also ends the test,
            // so the rows after a missing hit are not run.
            ASSERT_TRUE(r.has_value()) << c.name;
            EXPECT_EQ(*r, static_cast<uint32_t>(c.expected)) << c.name;
        }
    }
}

// Four bytes cover "abcd", so "de" would begin inside the block at 3 and end outside it. The e
// does follow in memory, so a scanner reading past the size would report a hit.
TEST(Scans, LookOnlyAtTheGivenSize) {
    const std::string text = "abcdef";
    EXPECT_FALSE(scanExact(reinterpret_cast<const uint8_t*>(text.data()), 4, "de").has_value());
    EXPECT_FALSE(scanIgnoreCase(reinterpret_cast<const uint8_t*>(text.data()), 4, "DE").has_value());
}

// Drives searches the way a user does: the helpers answer the dialog, fill in its data through a
// hook, and let the editor act on it. The guard is declared first, so it is built before the
// dialog and the editor and destroyed after them.
class Searching : public ::testing::Test {
protected:
    editortest::EditorStateGuard guard;
    editortest::RecordedDialog dialog;
    GrowingEditor e;

    // The answer and the hook must be in place before askFind(), because the dialog is asked
    // during that call.
    void find(const std::string& text, uint16_t options) {
        dialog.answers.push_back(ui::cmOK);
        dialog.onRequest = [text, options](EditorRequest r, EditorRequestArgument a) {
            // For another request the variant may hold another alternative, and std::get would
            // then throw std::bad_variant_access.
            if (r != reqAskFind) return;
            auto* d = std::get<FindRequestData*>(a);
            d->findText = text;
            // Replaces the low two option bits and keeps the rest, so nothing from an earlier find
            // lingers there. For instance 0x0102 with options 0x0001 becomes 0x0101.
            d->options = static_cast<uint16_t>((d->options & ~0x0003) | options);
        };
        e.askFind();
        // Later requests, such as those from repeat(), must not have their data filled in again.
        dialog.onRequest = nullptr;
    }
    // Works like find(), but assigns the answers instead of appending: the OK for the dialog comes
    // first, then one answer for each prompt in the order of the hits. A test that expects prompts
    // has to pass an answer for each of them.
    void replace(const std::string& findText, const std::string& replaceText, uint16_t options,
                 std::vector<uint16_t> promptAnswers = {}) {
        dialog.answers = {ui::cmOK};
        dialog.answers.insert(dialog.answers.end(), promptAnswers.begin(), promptAnswers.end());
        dialog.onRequest = [=](EditorRequest r, EditorRequestArgument a) {
            if (r != reqAskReplace) return;
            auto* d = std::get<ReplaceRequestData*>(a);
            d->findText = findText;
            d->replaceText = replaceText;
            // Four bits are replaced here, against two in find(), so the replace options of an
            // earlier call are cleared too.
            d->options = static_cast<uint16_t>((d->options & ~0x000F) | options);
        };
        e.askReplace();
        dialog.onRequest = nullptr;
    }
    // Sends the key through handleEvent(), so the key table entry for Ctrl-L is exercised along
    // with the search.
    void repeat() {
        ui::Event ev = ui::Event::key(term::kbCtrlL);
        e.handleEvent(ev);
    }
};

// A search starts at the cursor. The first hit leaves it at 7, so the next search finds the "two"
// at 12 and puts the cursor at the end of the text. The third finds nothing, reports it and leaves
// the selection as it was.
TEST_F(Searching, FindSelectsTheHitWithTheCursorAtItsEnd) {
    e.load("one two one two");
    find("two", 0);
    EXPECT_EQ(e.selectionStart(), 4u);
    EXPECT_EQ(e.selectionEnd(), 7u);
    EXPECT_EQ(e.cursorOffset(), 7u);
    repeat();
    EXPECT_EQ(e.selectionStart(), 12u);
    repeat();
    EXPECT_EQ(e.selectionStart(), 12u) << "never wraps around";
    EXPECT_EQ(dialog.count(reqSearchFailed), 1u);
}

// Offset 5 is inside the second "abc" (4 to 7), so neither occurrence begins at or after the
// cursor. A failed search must not move it.
TEST_F(Searching, AHitBeforeTheCursorIsNotFound) {
    e.load("abc abc");
    e.setSelection(5, 5, false);
    find("abc", 0);
    EXPECT_EQ(dialog.count(reqSearchFailed), 1u);
    EXPECT_EQ(e.cursorOffset(), 5u);
    EXPECT_FALSE(e.hasSelection());
}

// The first hit covers 0 to 2 and the search resumes at 2, where a single "a" is left. The
// occurrence at 1 is therefore never reported.
TEST_F(Searching, OverlappingOccurrencesAreFoundOnce) {
    e.load("aaa");
    find("aa", optCaseSensitive);
    EXPECT_EQ(e.selectionStart(), 0u);
    repeat();
    EXPECT_EQ(dialog.count(reqSearchFailed), 1u);
}

TEST_F(Searching, SearchAgainBeforeAnySearchFails) {
    e.load("text");
    repeat();
    EXPECT_EQ(dialog.count(reqSearchFailed), 1u);
}

// The first "find" begins before the cursor, so only the one at 14 counts, which lies wholly
// behind the gap.
TEST_F(Searching, TheSearchRunsAcrossTheGapFromTheCursor) {
    e.load("find me here, find me");
    e.setSelection(3, 3, false);  // the gap now splits the text
    find("find", optCaseSensitive);
    EXPECT_EQ(e.selectionStart(), 14u);
}

struct WordCase {
    const char* name;
    std::string text;
    bool found;
};

// Only the bytes marked in wordChars (digits, ASCII letters, underscore) spoil a whole word, so an
// umlaut beside the hit does not. In "worte wort" the hit at 0 is rejected for its "e", and the
// search must go on to the one at 6 instead of giving up.
TEST_F(Searching, WholeWordsRejectWordCharactersAroundTheHitOnly) {
    const WordCase cases[] = {
        {"alone", "wort", true},
        {"followed by a digit", "wort1", false},
        {"followed by an underscore", "wort_", false},
        {"preceded by a letter", "xwort", false},
        {"followed by an umlaut", "wortä"_cp.data(), true},
        {"preceded by an umlaut", "öwort"_cp.data(), true},
        {"followed by a hyphen", "wort-reich", true},
        {"a later whole word after a rejected one", "worte wort", true},
    };
    for (const WordCase& c : cases) {
        e.load(c.text);
        // The failures are counted per row, so the requests of the row before have to go.
        dialog.requests.clear();
        find("wort", optWholeWords);
        EXPECT_EQ(dialog.count(reqSearchFailed) == 0, c.found) << c.name;
        if (c.found) {
            const std::string t = e.text();
            EXPECT_EQ(t.substr(e.selectionStart(), 4), "wort") << c.name;
        }
    }
}

TEST_F(Searching, TheFindDialogKeepsTheOtherOptionBitsAndClearsReplacing) {
    // Starts as if a replace had been run last. Were the bit to survive a find, search again would
    // replace text instead of only finding it.
    editorState().editorOptions = defaultEditorOptions | optDoReplace;
    e.load("x");
    find("x", optCaseSensitive);
    EXPECT_EQ(editorState().editorOptions & optBackupFiles, optBackupFiles);
    EXPECT_EQ(editorState().editorOptions & optDoReplace, 0);
    EXPECT_EQ(editorState().editorOptions & optCaseSensitive, optCaseSensitive);
    EXPECT_EQ(editorState().lastFindText, "x");
}

// No answer is queued, so the dialog is not confirmed, yet the hook still edits its data. The
// "zzz" must stay in that data and not reach the shared state, and the single recorded request
// shows that no search followed.
TEST_F(Searching, ACancelledDialogChangesNothing) {
    e.load("abc");
    editorState().lastFindText = "b";
    dialog.onRequest = [](EditorRequest, EditorRequestArgument a) {
        if (auto* d = std::get_if<FindRequestData*>(&a)) {
            EXPECT_EQ((*d)->findText, "b");
            EXPECT_EQ((*d)->options, defaultEditorOptions);
            (*d)->findText = "zzz";
        }
    };
    e.askFind();
    EXPECT_EQ(editorState().lastFindText, "b");
    EXPECT_FALSE(e.hasSelection());
    EXPECT_EQ(dialog.requests, std::vector<EditorRequest>{reqAskFind});
}

// Only the hit at 0 is replaced, and the cursor ends after the new text at 2. The replace bit
// stays set in the shared options, which is what makes search again replace the next "a", at 3.
TEST_F(Searching, ASingleReplaceHandlesOneHit) {
    e.load("a-a-a");
    replace("a", "bb", 0);
    EXPECT_EQ(e.text(), "bb-a-a");
    EXPECT_EQ(e.cursorOffset(), 2u);
    EXPECT_EQ(editorState().editorOptions & optDoReplace, optDoReplace);
    repeat();
    EXPECT_EQ(e.text(), "bb-bb-a") << "search again repeats the replace";
}

// Case is ignored because optReplaceAll is the only option given, so "CAT" is replaced as well.
// Running out of hits is how a replace all normally ends and is not reported as a failed search.
TEST_F(Searching, ReplaceAllWithoutPromptCountsEveryHitSilently) {
    e.load("cat dog cat CAT cat");
    replace("cat", "mouse", optReplaceAll);
    EXPECT_EQ(e.text(), "mouse dog mouse mouse mouse");
    EXPECT_EQ(dialog.count(reqSearchFailed), 0u);
    EXPECT_EQ(dialog.count(reqReplacePrompt), 0u);
}

TEST_F(Searching, ReplaceAllWithNoHitAtAllIsSilentToo) {
    e.load("nothing here");
    replace("cat", "dog", optReplaceAll);
    EXPECT_EQ(dialog.count(reqSearchFailed), 0u);
    EXPECT_EQ(e.text(), "nothing here");
}

// The text shrinks under the search. After ", " at 1 is deleted the text is "ab, c", and the next
// hit is at 2.
TEST_F(Searching, AnEmptyReplacementDeletesEachHit) {
    e.load("a, b, c");
    replace(", ", "", optReplaceAll);
    EXPECT_EQ(e.text(), "abc");
}

// The hits are at 0, 2, 4 and 6, and stay there because "Y" is as long as "x". Cancel leaves the
// last one as it is, with the cursor at its end, 7.
TEST_F(Searching, PromptAnswersReplaceSkipOrStop) {
    e.load("x x x x");
    // yes, no (skip), yes, cancel (stop)
    replace("x", "Y", optReplaceAll | optPromptReplace, {ui::cmYes, ui::cmNo, ui::cmYes, ui::cmCancel});
    EXPECT_EQ(e.text(), "Y x Y x");
    EXPECT_EQ(dialog.count(reqReplacePrompt), 4u);
    EXPECT_EQ(e.cursorOffset(), 7u) << "the cursor stays after the last hit handled";
    EXPECT_EQ(dialog.count(reqSearchFailed), 0u);
}

// The expected place is the view's origin (5, 3) plus the cursor's place in the text: row 1,
// column 10, just after the "x" in column 9. The hook leaves the options alone, so the prompt
// comes from those already in the data.
TEST_F(Searching, ThePromptGetsTheCursorsPlaceOnTheScreen) {
    ui::Group root(ui::Rect(0, 0, 80, 25));
    auto* view = &root.insert(std::make_unique<GrowingEditor>(ui::Rect(5, 3, 45, 13)));
    view->load("line one\r\nline two x");
    dialog.answers = {ui::cmOK, ui::cmNo};
    dialog.onRequest = [](EditorRequest r, EditorRequestArgument a) {
        if (r != reqAskReplace) return;
        auto* d = std::get<ReplaceRequestData*>(a);
        d->findText = "x";
        d->replaceText = "y";
    };
    view->askReplace();
    ASSERT_EQ(dialog.promptPlaces.size(), 1u);
    EXPECT_EQ(dialog.promptPlaces[0], (ui::Point{5 + 10, 3 + 1}));
}

// The replace all option outlives the first run. The inserted "ab " lies before the cursor, so the
// first repeat finds nothing; with the cursor back at 0, the second replaces it.
TEST_F(Searching, AfterAReplaceAllSearchAgainReplacesFromTheCursorOn) {
    e.load("ab ab");
    replace("ab", "c", optReplaceAll);
    EXPECT_EQ(e.text(), "c c");
    e.setSelection(0, 0, false);
    e.insertText("ab ", false);
    repeat();
    EXPECT_EQ(e.text(), "ab c c") << "the cursor is after the new text";
    e.setSelection(0, 0, false);
    repeat();
    EXPECT_EQ(e.text(), "c c c");
}

// Each replacement adds 5 bytes and only 4 are free. Comparing the whole text shows that the room
// is checked before the hit is deleted; otherwise an "x" would be lost.
TEST_F(Searching, AReplacementBeyondTheLimitLeavesTheHitSelectedAndGoesOn) {
    std::string text(maxTextLength - 4, 'q');
    text.replace(10, 1, "x");
    text.replace(20, 1, "x");
    e.load(text);
    replace("x", "LONGER", optReplaceAll);
    EXPECT_GE(dialog.count(reqOutOfMemory), 1u);
    EXPECT_EQ(e.textLength(), maxTextLength - 4) << "no replacement fit";
    EXPECT_EQ(e.text(), text);
}

// The dialogs hold UTF-8; each text is searched in its own convention.
struct ConventionFindCase {
    const char* name;
    TextConvention convention;
    std::string text, pattern;
    uint16_t options;
    int start, end;  // the hit's bytes; start -1: not found
};

TEST_F(Searching, TheSearchTextIsUnicodeAndMeetsEachTextInItsConvention) {
    const TextConvention utf = TextConvention::utf8, dos = TextConvention::dos;
    const ConventionFindCase cases[] = {
        {"euro in a UTF-8 text", utf, "Preis 5 \u20AC netto", "\u20AC", optCaseSensitive, 8, 11},
        {"CJK in a UTF-8 text", utf, "ab \u6587\u4E2D\u6587", "\u4E2D", 0, 6, 9},
        {"umlaut folded by Unicode", utf, "x \u00DCber", "\u00FCBER", 0, 2, 7},
        {"umlaut not folded when case counts", utf, "x \u00DCber \u00FCber", "\u00FCber", optCaseSensitive, 8, 13},
        {"umlaut in a DOS text as its CP437 byte", dos, "Grüße"_cp.data(), "\u00FC\u00DF", optCaseSensitive, 2, 4},
        {"euro cannot be spelled in a DOS text", dos, "Preis 5 ε"_cp.data(), "\u20AC", 0, -1, 0},
        {"CJK cannot be spelled in a DOS text", dos, "¥Γ"_cp.data(), "\u4E2D", 0, -1, 0},
    };
    for (const ConventionFindCase& c : cases) {
        e.load(c.text, c.convention);
        dialog.requests.clear();
        find(c.pattern, c.options);
        if (c.start < 0) {
            EXPECT_EQ(dialog.count(reqSearchFailed), 1u) << c.name;
            EXPECT_FALSE(e.hasSelection()) << c.name;
            continue;
        }
        EXPECT_EQ(dialog.count(reqSearchFailed), 0u) << c.name;
        EXPECT_EQ(e.selectionStart(), static_cast<size_t>(c.start)) << c.name;
        EXPECT_EQ(e.selectionEnd(), static_cast<size_t>(c.end)) << c.name;
    }
}

// The replacement is converted as the pattern is: the euro becomes three bytes in the UTF-8 text,
// and the umlaut one byte in the DOS text. There the "u" matches only in "mude", since ignoring
// case does not make it equal to the umlaut in "Müller".
TEST_F(Searching, AReplacementIsWrittenInTheTextsConvention) {
    e.load("M\u00FCller m\u00FCde", TextConvention::utf8);
    replace("\u00FC", "\u20AC", optReplaceAll);
    EXPECT_EQ(e.text(), "M\u20ACller m\u20ACde");

    e.load("Müller mude"_cp.data(), TextConvention::dos);
    replace("u", "\u00FC", optReplaceAll);
    EXPECT_EQ(e.text(), "Müller müde"_cp);
}

// The pattern can be spelled and has two hits, but the replacement has no CP437 byte. That is
// reported once for the whole replace all, not once for each hit, and not as a failed search.
TEST_F(Searching, AReplacementADosTextCannotHoldReplacesNothingAndSaysSo) {
    e.load("Müller müde"_cp.data(), TextConvention::dos);
    replace("\u00FC", "\u20AC", optReplaceAll);
    EXPECT_EQ(e.text(), "Müller müde"_cp);
    EXPECT_EQ(dialog.count(reqCharacterMissing), 1u);
    EXPECT_EQ(dialog.count(reqSearchFailed), 0u);
}

}  // namespace
