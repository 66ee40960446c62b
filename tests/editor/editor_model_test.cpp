// Random edit sequences checked after every step against a plain string model of the
// text, the selection, the cursor and the one-level undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "editor/editor_fixture.h"
#include "editor/editor_state.h"
#include "editor/file_editor_view.h"
#include "terminal/key_codes.h"
#include "text/cp437_literal.h"

using namespace editor;
using editortest::GrowingEditor;

namespace {

using namespace cp437::literals;

constexpr char CR = '\r';
constexpr char LF = '\n';

// The cast comes first because a plain char may be signed, and letters such as ä have codes above
// 127.
bool word(char c) { return isWordChar(static_cast<uint8_t>(c)); }

// The text as a string, navigated with the same rules the editor documents.
struct Model {
    std::string text;
    // Byte offsets into text, with selStart <= selEnd and the cursor on one of the two. An empty
    // selection has all three equal. place() and replace() read the direction of the selection
    // from which end the cursor is on.
    uint32_t selStart = 0, selEnd = 0, cursor = 0;
    std::string undoDeleted;  // deleted since the cursor last moved, in text order
    // How many bytes directly before the cursor were put in since it last moved. undo() takes out
    // the range from cursor - undoInserted to cursor, so whatever changes this count must leave
    // those bytes next to the cursor.
    uint32_t undoInserted = 0;
    bool overwrite = false;
    bool autoIndent = false;

    uint32_t size() const { return static_cast<uint32_t>(text.size()); }
    // A line ends at a CR or at the end of the text. A lone LF is an ordinary character here.
    uint32_t lineEnd(uint32_t p) const {
        auto i = text.find(CR, p);
        return i == std::string::npos ? size() : static_cast<uint32_t>(i);
    }
    // The search starts at p - 1, so a cursor standing on a CR still belongs to the line which
    // that CR ends. In "ab\r\ncd", offset 2 gives 0, while offset 5 finds the CR at 2, steps over
    // the LF and gives 4.
    uint32_t lineStart(uint32_t p) const {
        if (p == 0) return 0;
        auto i = text.rfind(CR, p - 1);
        if (i == std::string::npos) return 0;
        uint32_t s = static_cast<uint32_t>(i) + 1;
        if (s < size() && text[s] == LF) ++s;
        return s;
    }
    // CR LF is passed in one step, so moving never stops between the two. At the end of the text
    // the result stays size().
    uint32_t nextChar(uint32_t p) const {
        if (p >= size()) return size();
        return (p + 1 < size() && text[p] == CR && text[p + 1] == LF) ? p + 2 : p + 1;
    }
    // The early return for 0 and 1 also keeps the p - 2 below from wrapping around.
    uint32_t prevChar(uint32_t p) const {
        if (p <= 1) return 0;
        return (text[p - 2] == CR && text[p - 1] == LF) ? p - 2 : p - 1;
    }
    // On the last line this gives size(), which need not be the start of a line. byLines() relies
    // on that to notice that there is nothing further down.
    uint32_t nextLine(uint32_t p) const { return nextChar(lineEnd(p)); }
    uint32_t prevLine(uint32_t p) const { return lineStart(prevChar(p)); }
    // Leaves the current word first, then skips what separates it from the next one. In "ab  cd",
    // offset 1 goes to 2 and then to 4.
    uint32_t nextWord(uint32_t p) const {
        while (p < size() && word(text[p])) p = nextChar(p);
        while (p < size() && !word(text[p])) p = nextChar(p);
        return p;
    }
    // The mirror image of nextWord(): it looks at the character before p, so it ends on the first
    // letter of a word. In "ab  cd", offset 6 gives 4, and 4 gives 0.
    uint32_t prevWord(uint32_t p) const {
        while (p > 0 && !word(text[prevChar(p)])) p = prevChar(p);
        while (p > 0 && word(text[prevChar(p)])) p = prevChar(p);
        return p;
    }
    int column(uint32_t s, uint32_t p) const {
        int c = 0;
        // A tab leads to the next multiple of 8, even from a column that already is one: 3 becomes
        // 8 and 8 becomes 16.
        for (uint32_t i = s; i < p; ++i) c = text[i] == '\t' ? (c / 8 + 1) * 8 : c + 1;
        return c;
    }
    // The reverse of column(), stopping early at the end of the line. A column inside a tab gives
    // the tab's own offset: in "a\tb", column 5 gives 1 and column 8 gives 2.
    uint32_t atColumn(uint32_t s, int c) const {
        int col = 0;
        uint32_t p = s;
        while (col < c && p < size() && text[p] != CR) {
            int next = text[p] == '\t' ? (col / 8 + 1) * 8 : col + 1;
            // Only a tab can overshoot, since any other character adds one to a col that is still
            // below c.
            if (next > c && text[p] == '\t') return p;
            col = next;
            ++p;
        }
        return p;
    }
    // Moves n lines, up when n is negative, and keeps the column the cursor started in.
    uint32_t byLines(uint32_t p, int n) const {
        const int c = column(lineStart(p), p);
        uint32_t q = lineStart(p), prev = q;
        for (int i = 0; i < std::abs(n); ++i) {
            prev = q;
            q = n < 0 ? prevLine(q) : nextLine(q);
        }
        // If the last step no longer moved, the start or end of the text was hit and the column is
        // dropped. In "abc\r\nabc" from offset 7, one line up gives offset 2, but two lines up
        // give 0.
        return q == prev ? q : atColumn(q, c);
    }

    void select(uint32_t s, uint32_t e, bool atStart) {
        uint32_t p = atStart ? s : e;
        // Only a cursor that really moves gives up the undo. deleteRange() depends on this: it
        // selects on either side of the cursor without losing what was recorded.
        if (p != cursor) {
            undoDeleted.clear();
            undoInserted = 0;
        }
        cursor = p;
        selStart = s;
        selEnd = e;
    }
    void place(uint32_t p, bool extend) {
        // The fixed end is the one opposite the cursor. With 4-6 selected and the cursor at 6,
        // extending to 2 keeps 4 and selects 2-4 with the cursor at the start. Without extend the
        // anchor is p itself, which leaves an empty selection.
        uint32_t anchor = extend ? (cursor == selStart ? selEnd : selStart) : p;
        if (p < anchor)
            select(p, anchor, true);
        else
            select(anchor, p, false);
    }
    // Replaces the selection; false when it would not fit.
    bool replace(const std::string& bytes, bool allowUndo, bool selectInserted) {
        const uint32_t selLen = selEnd - selStart;
        if (selLen == 0 && bytes.empty()) return true;
        const bool atEnd = cursor == selEnd && selLen > 0;
        uint32_t keep = 0;
        // keep counts the removed bytes that undo must remember. With the cursor at the end of the
        // selection, the last undoInserted bytes of it are new and need no saving: 5 selected with
        // 2 of them inserted keeps 3, while 3 selected with 5 inserted keeps 0 and leaves
        // undoInserted at 2.
        if (allowUndo) keep = !atEnd ? selLen : (selLen > undoInserted ? selLen - undoInserted : 0);
        // The undo bytes share the editor's block with the text, so they count against the limit
        // too. The check comes before any change, so a refused replacement leaves the model as it
        // was.
        const uint64_t need = uint64_t{size()} + undoDeleted.size() - selLen + keep + bytes.size();
        if (need > maxTextLength) return false;
        const std::string removed = text.substr(selStart, selLen);
        if (allowUndo) {
            // Bytes from before the cursor go in front of the saved ones and bytes from behind it
            // go after them. In "abcd" with the cursor at 2, Backspace saves "b" and a following
            // Delete makes it "bc".
            if (atEnd) {
                undoDeleted = removed.substr(0, keep) + undoDeleted;
                undoInserted -= selLen - keep;
            } else {
                undoDeleted += removed;
            }
            undoInserted += static_cast<uint32_t>(bytes.size());
        }
        text.replace(selStart, selLen, bytes);
        // Set directly instead of through select(), which would take this for a cursor move and
        // drop the undo just recorded.
        cursor = selStart + static_cast<uint32_t>(bytes.size());
        selEnd = cursor;
        if (!selectInserted) selStart = cursor;
        return true;
    }
    void deleteRange(uint32_t s, uint32_t e, bool selectionFirst) {
        // Backspace and Delete remove an existing selection instead of a character; the word and
        // line commands pass false and ignore it.
        if (selectionFirst && selStart != selEnd) {
            replace("", true, false);
            return;
        }
        // The part behind the cursor goes first, then the part before it. Both selections touch
        // the cursor, so the two removals form one undo record. For a line from 4 to 10 with the
        // cursor at 6, 6-10 is saved first and 4-6 is then put in front of it.
        select(cursor, std::max(e, cursor), true);
        replace("", true, false);
        select(std::min(s, cursor), cursor, false);
        replace("", true, false);
    }
    void undo() {
        if (undoDeleted.empty() && undoInserted == 0) return;
        selStart = cursor - undoInserted;
        selEnd = cursor;
        // The record is copied and cleared before the replacement, so its bytes are not counted
        // twice against the limit. With allowUndo false nothing new is recorded, so a second undo
        // does nothing. The restored text ends up selected.
        std::string back = undoDeleted;
        undoDeleted.clear();
        undoInserted = 0;
        replace(back, false, true);
    }
    void type(char c) {
        // Overwriting selects the next character so that replace() swaps it. At the end of a line
        // nothing is selected, so typing there lengthens the line and keeps its break.
        if (overwrite && selStart == selEnd && cursor != lineEnd(cursor)) selEnd = nextChar(cursor);
        replace(std::string(1, c), true, false);
    }
    void breakLine() {
        uint32_t p = lineStart(cursor), i = p;
        while (i < cursor && (text[i] == ' ' || text[i] == '\t')) ++i;
        // Taken before the break goes in, because that moves the cursor. Only blanks before the
        // cursor count: in "   x" with the cursor at 1 the indent is one space.
        const std::string indent = text.substr(p, i - p);
        if (!replace("\r\n", true, false)) return;
        if (autoIndent) replace(indent, true, false);
    }
};

// A text put in by typing it at once, then the cursor to the start, which gives up the undo.
void fill(EditorView& e, const std::string& text) {
    e.insertText(text, false);
    e.setSelection(0, 0, false);
}

template <typename Editor>
class ModelRun {
public:
    explicit ModelRun(unsigned seed) : rng_(seed) {
        // Matches the copy in step(), which replaces in clipModel_ with allowUndo false.
        clip_.setUndoEnabled(false);
        editorState().clipboardEditor = &clip_;
        fill(clip_, "clip\r\nboard");
        // "clip" is selected from the start, so a paste that comes before any copy has something
        // to insert.
        clip_.setSelection(0, 4, false);
        clipModel_.text = "clip\r\nboard";
        clipModel_.select(0, 4, false);
    }

    void run(int steps) {
        // now and then a text around the 4096 and 8192 steps of a file editor's block
        const bool large = between(0, 9) == 0;
        std::string start = randomText(large ? between(4000, 8250) : between(0, 120));
        fill(e_, start);
        m_.text = start;
        for (int i = 0; i < steps; ++i) {
            // Captured before step() changes the model, so a failure message shows the state the
            // failing command started from.
            const std::string before = ::testing::PrintToString(m_.text) + " cursor " + std::to_string(m_.cursor) +
                                       " selection " + std::to_string(m_.selStart) + "-" + std::to_string(m_.selEnd);
            std::string what = step() + " from " + before;
            compare(what);
            // An ASSERT in compare() only leaves compare(), so the run has to be stopped here.
            if (::testing::Test::HasFailure()) return;
        }
    }

private:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    std::string randomText(int n) {
        // Characters are drawn one by one, so besides CR LF pairs the texts also hold lone CRs and
        // lone LFs.
        static const std::string alphabet = "ab_1 \t\r\n\r\näßx"_cp.data();
        std::string s;
        for (int i = 0; i < n; ++i)
            s += alphabet[static_cast<size_t>(between(0, static_cast<int>(alphabet.size()) - 1))];
        return s;
    }

    void key(uint16_t code, uint8_t shift = 0) {
        ui::Event ev = ui::Event::key(code, shift);
        e_.handleEvent(ev);
    }

    std::string step() {
        const bool shift = between(0, 3) == 0;
        const uint8_t shiftState = shift ? term::kbLeftShift : 0;
        // The offset before the command. Each movement and deletion works out its target from it
        // in the model, then the same command is sent to the editor as a key.
        const uint32_t c = m_.cursor;
        const int page = e_.height() - 1;
        switch (between(0, 22)) {
        case 0:
        case 1:
        case 2: {
            char ch = "ab \täx"_cp[between(0, 5)];
            m_.type(ch);
            // Through uint8_t, since a signed char holding ä would otherwise fill the high byte of
            // the key code.
            key(static_cast<uint8_t>(ch));
            return "type";
        }
        case 3:
            m_.breakLine();
            key(term::kbEnter);
            return "enter";
        case 4:
            m_.deleteRange(m_.prevChar(c), c, true);
            key(term::kbBack);
            return "backspace";
        case 5:
            m_.deleteRange(c, m_.nextChar(c), true);
            key(term::kbDel);
            return "delete";
        case 6:
            m_.deleteRange(c, m_.nextWord(c), false);
            key(term::kbCtrlT);
            return "delete word";
        case 7:
            m_.deleteRange(m_.lineStart(c), m_.nextLine(c), false);
            key(term::kbCtrlY);
            return "delete line";
        case 8:
            m_.place(m_.prevChar(c), shift);
            key(term::kbLeft, shiftState);
            return "left";
        case 9:
            m_.place(m_.nextChar(c), shift);
            key(term::kbRight, shiftState);
            return "right";
        case 10:
            m_.place(m_.byLines(c, -1), shift);
            key(term::kbUp, shiftState);
            return "up";
        case 11:
            m_.place(m_.byLines(c, 1), shift);
            key(term::kbDown, shiftState);
            return "down";
        case 12:
            m_.place(m_.prevWord(c), shift);
            key(term::kbCtrlLeft, shiftState);
            return "word left";
        case 13:
            m_.place(m_.nextWord(c), shift);
            key(term::kbCtrlRight, shiftState);
            return "word right";
        case 14:
            m_.place(m_.lineStart(c), shift);
            key(term::kbHome, shiftState);
            return "home";
        case 15:
            m_.place(m_.lineEnd(c), shift);
            key(term::kbEnd, shiftState);
            return "end";
        case 16: {
            const bool down = between(0, 1) == 1;
            m_.place(m_.byLines(c, down ? page : -page), shift);
            key(down ? term::kbPgDn : term::kbPgUp, shiftState);
            return "page";
        }
        case 17:
            m_.undo();
            key(term::kbCtrlU);
            return "undo";
        case 18: {
            // copy: the clipboard's selection is replaced and selected there
            if (m_.selStart != m_.selEnd) {
                clipModel_.replace(m_.text.substr(m_.selStart, m_.selEnd - m_.selStart), false, true);
                key(term::kbCtrlIns);
                // Half of the copies become a cut: the selection is cleared afterwards, with undo.
                if (between(0, 1)) {
                    m_.replace("", true, false);
                    ui::Event ev = ui::Event::command(cmClearSelection);
                    e_.handleEvent(ev);
                }
            }
            return "copy";
        }
        case 19: {
            std::string piece = clipModel_.text.substr(clipModel_.selStart, clipModel_.selEnd - clipModel_.selStart);
            m_.replace(piece, true, false);
            key(term::kbShiftIns);
            return "paste";
        }
        case 20: {
            uint32_t a = static_cast<uint32_t>(between(0, static_cast<int>(m_.size())));
            uint32_t b = static_cast<uint32_t>(between(static_cast<int>(a), static_cast<int>(m_.size())));
            // never between CR and LF, as no command leaves the cursor there
            if (a > 0 && a < m_.size() && m_.text[a - 1] == CR && m_.text[a] == LF) --a;
            // a can only move down and b only up, so a <= b still holds.
            if (b > 0 && b < m_.size() && m_.text[b - 1] == CR && m_.text[b] == LF) ++b;
            const bool atStart = between(0, 1) == 0;
            m_.select(a, b, atStart);
            e_.setSelection(a, b, atStart);
            return "select";
        }
        case 21:
            m_.overwrite = !m_.overwrite;
            key(term::kbIns);
            return "insert mode";
        default:
            m_.autoIndent = !m_.autoIndent;
            key(term::kbCtrlO);
            return "auto-indent";
        }
    }

    void compare(const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(e_.text(), m_.text);
        ASSERT_EQ(e_.selectionStart(), m_.selStart);
        ASSERT_EQ(e_.selectionEnd(), m_.selEnd);
        ASSERT_EQ(e_.cursorOffset(), m_.cursor);
        ASSERT_EQ(e_.undoDeleted(), m_.undoDeleted.size());
        ASSERT_EQ(e_.undoInserted(), m_.undoInserted);
        // the undo bytes lie at the top of the gap, in text order
        const std::string undoBytes(
            reinterpret_cast<const char*>(e_.buffer()) + e_.cursorOffset() + e_.gapLength() - e_.undoDeleted(),
            e_.undoDeleted());
        ASSERT_EQ(undoBytes, m_.undoDeleted);
        ASSERT_EQ(clip_.text(), clipModel_.text);
        editortest::expectInvariants(e_, what);
        // The saved undo bytes lie in the gap, so the block must have room for them as well as the
        // text.
        ASSERT_GE(e_.capacity(), e_.textLength() + e_.undoDeleted());
    }

    std::mt19937 rng_;
    Editor clip_{ui::Rect(0, 0, 30, 6)};  // allocated first: e's block lies behind it
    Editor e_{ui::Rect(0, 0, 30, 6)};
    Model m_;
    Model clipModel_;
};

// Blocks in the steps the file editor takes.
class SteppedEditor : public FileEditorView {
public:
    // Supplies the constructor from bounds alone that ModelRun uses for both of its editors.
    explicit SteppedEditor(const ui::Rect& bounds) : FileEditorView(bounds, nullptr, nullptr, nullptr, "") {}
};

template <typename Editor>
void runModel(unsigned seeds, int steps) {
    // Lives longer than the runs, so the state's pointer to a run's clipboard editor is replaced
    // by the defaults once the last run is gone.
    editortest::EditorStateGuard guard;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        // The seed fixes the whole sequence, so the number in the trace is enough to repeat a
        // failure.
        SCOPED_TRACE("seed " + std::to_string(seed));
        ModelRun<Editor> run(seed);
        run.run(steps);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(EditorModel, RandomEditSequencesMatchAPlainStringModel) { runModel<GrowingEditor>(1500, 150); }

TEST(EditorModel, RandomEditSequencesMatchTheModelWithBlocksInFileEditorSteps) { runModel<SteppedEditor>(800, 150); }

}  // namespace
