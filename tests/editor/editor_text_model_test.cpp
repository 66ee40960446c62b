// The text type on its own, in both conventions: random edit sequences in a DOS and a UTF-8
// text with a UTF-8 clipboard between them, checked after every step against a plain byte
// string cut into characters by the rules written out below.
#include <gtest/gtest.h>
#include <utf8proc.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/buffer_area.h"
#include "editor/editor_text.h"
#include "text/char_width.h"
#include "text/cp437.h"
#include "text/cp437_literal.h"
#include "text/utf8.h"

using editor::EditorText;
using editor::TextConvention;

namespace {

using namespace cp437::literals;

// Runs random edits on EditorText objects and on a simple Model side by side and compares the two
// after each step. TextModelRun holds a DOS text, a UTF-8 text and a UTF-8 clipboard, each paired
// with a Model; step() applies one edit, move, undo, copy or paste to both halves of a pair, and
// compare() checks bytes, selection, undo record and positions. Positions are byte offsets. Model
// derives its answers from its own string, not from EditorText, or the comparison would prove
// nothing. A separate test checks plainRun() with one odd byte at each offset.
constexpr char CR = '\r';
constexpr char LF = '\n';

// A block of exactly the bytes the text needs, so that it grows, shrinks and moves often.
class ExactText final : public editor::TextBlockSizer {
public:
    virtual ~ExactText() = default;
    explicit ExactText(TextConvention c) : text(*this, c) { text.allocate(0); }
    // A request above 1 MiB returns false without reaching changeCapacity(), so the capacity stays
    // as it was.
    bool resizeBuffer(size_t n) override { return n <= (1u << 20) && text.changeCapacity(n); }
    EditorText text;
};

// The cursor is one end of the selection, selStart or selEnd. There is one undo record:
// undoInserted bytes directly before the cursor stand where undoDeleted was.
struct Model {
    explicit Model(TextConvention c) : conv(c) {}
    TextConvention conv;
    std::string bytes;
    size_t selStart = 0, selEnd = 0, cursor = 0;
    std::string undoDeleted;
    size_t undoInserted = 0;

    bool utf8() const { return conv == TextConvention::utf8; }
    size_t size() const { return bytes.size(); }

    // Where characters begin: CR LF is one, in UTF-8 text a sequence is one.
    const std::vector<size_t>& boundaries() const {
        // The cache must also be non-empty to count: cachedFor_ starts out equal to an empty text,
        // whose boundary list still has to be built. The returned reference is overwritten by the
        // first call after an edit.
        if (cachedFor_ == bytes && !cache_.empty()) return cache_;
        std::vector<size_t>& b = cache_;
        // 0 is put in first and size() ends up last, so an empty text has the single boundary 0.
        // "a\r\nb" gives 0, 1, 3, 4.
        b.assign(1, 0);
        cachedFor_ = bytes;
        for (size_t i = 0; i < size();) {
            size_t n = 1;
            if (bytes[i] == CR && i + 1 < size() && bytes[i + 1] == LF)
                n = 2;
            else if (utf8())
                n = static_cast<size_t>(utf8::decode(bytes, i).length);
            i += n;
            b.push_back(i);
        }
        return b;
    }
    bool isBoundary(size_t p) const {
        const auto& b = boundaries();
        return std::binary_search(b.begin(), b.end(), p);
    }
    size_t nextChar(size_t p) const {
        const auto& b = boundaries();
        // Looking for the first boundary above p also works when p is inside a character. Deleting
        // the "a" of CR a LF in DOS text leaves the cursor at 1 with boundaries 0 and 2:
        // nextChar(1) is 2 and prevChar(1) is 0.
        const auto it = std::upper_bound(b.begin(), b.end(), p);
        return it == b.end() ? size() : *it;
    }
    size_t prevChar(size_t p) const {
        const auto& b = boundaries();
        const auto it = std::lower_bound(b.begin(), b.end(), p);
        return it == b.begin() ? 0 : *(it - 1);
    }
    // The byte that ends a line: CR in DOS text, LF in UTF-8 text (with a CR before it).
    char lineByte() const { return utf8() ? LF : CR; }
    size_t lineEnd(size_t p) const {
        size_t i = bytes.find(lineByte(), p);
        if (i == std::string::npos) return size();
        // With CR LF the line ends before the CR: in "ab\r\n" the LF is at 3 and the result is 2.
        // The test i > p keeps the result from falling before p.
        if (utf8() && i > p && bytes[i - 1] == CR) --i;
        return i;
    }
    size_t lineStart(size_t p) const {
        // Without this, p - 1 would wrap around to the largest size_t and rfind would search the
        // whole text.
        if (p == 0) return 0;
        // The search starts one byte before p, so a line end standing at p itself still belongs to
        // the line that p is on.
        size_t i = bytes.rfind(lineByte(), p - 1);
        if (i == std::string::npos) return 0;
        ++i;
        // A DOS line starts after the LF that follows its CR: in "ab\r\ncd" the CR is at 2 and the
        // second line starts at 4.
        if (!utf8() && i < size() && bytes[i] == LF) ++i;
        return i;
    }
    // The other convention's lone byte is an ordinary character: LF without CR in DOS text, CR
    // without LF in UTF-8 text.
    bool isLineEndAt(size_t p) const {
        if (p >= size()) return false;
        if (!utf8()) return bytes[p] == CR;
        return bytes[p] == LF || (bytes[p] == CR && p + 1 < size() && bytes[p + 1] == LF);
    }
    // nextChar() steps over CR LF in one go. On the last line lineEnd() is size(), and nextChar()
    // leaves it there.
    size_t nextLine(size_t p) const { return nextChar(lineEnd(p)); }
    // Expects p at a line start, so that prevChar() lands on the line break before it and
    // lineStart() finds the line which that break ends. From 0 it stays at 0.
    size_t prevLine(size_t p) const { return lineStart(prevChar(p)); }
    bool word(size_t p) const {
        const auto b = static_cast<unsigned char>(bytes[p]);
        // In DOS text a byte from 0x80 on is not a word character, so an umlaut separates words
        // there, while in UTF-8 text it is looked up by category.
        if (b < 0x80 || !utf8()) return (b < 0x80 && std::isalnum(b) != 0) || b == '_';
        const utf8::Decoded d = utf8::decode(bytes, p);
        if (!d.valid) return false;
        const auto cat = utf8proc_category(static_cast<utf8proc_int32_t>(d.ch));
        // The range from LU to MC relies on the order of utf8proc's enum: the letter categories,
        // then nonspacing and spacing marks. A combining accent therefore does not break a word;
        // the euro sign, a currency symbol, does.
        return (cat >= UTF8PROC_CATEGORY_LU && cat <= UTF8PROC_CATEGORY_MC) || cat == UTF8PROC_CATEGORY_ND;
    }
    // Leaves the word at p, if there is one, then skips to the next: in "ab  cd" both 0 and 2 lead
    // to 4.
    size_t nextWord(size_t p) const {
        while (p < size() && word(p)) p = nextChar(p);
        while (p < size() && !word(p)) p = nextChar(p);
        return p;
    }
    // Mirror image of nextWord(), judging the character before p: in "ab  cd" 6 leads to 4, and 4
    // leads over the blanks to 0.
    size_t prevWord(size_t p) const {
        while (p > 0 && !word(prevChar(p))) p = prevChar(p);
        while (p > 0 && word(prevChar(p))) p = prevChar(p);
        return p;
    }
    long columns(size_t p, long column) const {
        // A tab reaches to the next multiple of 8, so its width depends on where it starts: 5
        // columns from column 3, 8 from column 8.
        if (bytes[p] == '\t') return (column / 8 + 1) * 8 - column;
        if (!utf8()) return 1;
        const utf8::Decoded d = utf8::decode(bytes, p);
        return d.valid ? unicode::charWidth(d.ch) : 1;
    }
    // s must be a line start, since counting begins at column 0 and tab widths depend on the
    // columns before them.
    long column(size_t s, size_t p) const {
        long c = 0;
        for (size_t i = s; i < p; i = nextChar(i)) c += columns(i, c);
        return c;
    }
    size_t atColumn(size_t s, long c) const {
        long col = 0;
        size_t p = s;
        while (col < c && p < size() && !isLineEndAt(p)) {
            const long w = columns(p, col);
            // A tab or wide character that would reach past c is not entered; the position before
            // it is returned. With a tab at the line start, columns 1 to 7 all give s.
            if (col + w > c && w > 1) return p;
            col += w;
            p = nextChar(p);
        }
        return p;
    }
    size_t byLines(size_t p, long n) const {
        const long c = column(lineStart(p), p);
        size_t q = lineStart(p), prev = q;
        for (long i = 0; i < std::labs(n); ++i) {
            prev = q;
            q = n < 0 ? prevLine(q) : nextLine(q);
        }
        // Up from the first line leaves q equal to prev and gives the line start, with the column
        // dropped. Down from a last line "ab" at offset 1 first moves q to 2, the text's end,
        // where atColumn() stops at once.
        return q == prev ? q : atColumn(q, c);
    }
    // Counts line ends before the given offset. compare() uses it for the whole text and for the
    // cursor's line, which therefore counts from 0.
    size_t lineEnds(size_t to) const {
        size_t n = 0;
        for (size_t i = 0; i < to; ++i) n += bytes[i] == lineByte();
        return n;
    }
    std::string lineBreak() const {
        if (!utf8()) return "\r\n";
        // A UTF-8 text continues in the style of its first line end: lineEnd(0) stands on the CR
        // if that end is CR LF. Without a line end the result is LF.
        const size_t end = lineEnd(0);
        return end < size() && bytes[end] == CR ? "\r\n" : "\n";
    }

    void select(size_t s, size_t e, bool atStart) {
        const size_t p = atStart ? s : e;
        // The undo record is located by the cursor, so moving the cursor drops it. A change of
        // selection that leaves the cursor in place keeps it, which backspace and delete in step()
        // depend on.
        if (p != cursor) {
            undoDeleted.clear();
            undoInserted = 0;
        }
        cursor = p;
        selStart = s;
        selEnd = e;
    }
    void place(size_t p, bool extend) {
        // When extending, the end opposite the cursor stays fixed. If p passes it, the two ends
        // swap and the cursor becomes the start of the selection.
        const size_t anchor = extend ? (cursor == selStart ? selEnd : selStart) : p;
        if (p < anchor)
            select(p, anchor, true);
        else
            select(anchor, p, false);
    }
    void replace(const std::string& with, bool allowUndo, bool selectInserted) {
        const size_t selLen = selEnd - selStart;
        if (selLen == 0 && with.empty()) return;
        // With the cursor at the selection's end, the removed bytes lie before it and may include
        // bytes that were inserted since the undo record began.
        const bool atEnd = cursor == selEnd && selLen > 0;
        const std::string removed = bytes.substr(selStart, selLen);
        if (allowUndo) {
            // Bytes that were themselves inserted need not come back on undo, so they are taken
            // off undoInserted. With 3 inserted, removing 5 before the cursor keeps the first 2
            // and leaves 0 inserted; removing 2 keeps none and leaves 1.
            const size_t keep = !atEnd ? selLen : (selLen > undoInserted ? selLen - undoInserted : 0);
            if (atEnd) {
                // Text removed before the cursor goes in front of what was deleted earlier, text
                // removed after it goes behind, so undoDeleted stays in the order of the text.
                undoDeleted = removed.substr(0, keep) + undoDeleted;
                undoInserted -= selLen - keep;
            } else {
                undoDeleted += removed;
            }
            undoInserted += with.size();
        }
        bytes.replace(selStart, selLen, with);
        cursor = selStart + with.size();
        selEnd = cursor;
        if (!selectInserted) selStart = cursor;
    }
    void undo() {
        if (undoDeleted.empty() && undoInserted == 0) return;
        // Selects the inserted bytes so that replace() swaps them for the deleted ones. After
        // typing "xy" over "abc" at 0, the cursor is at 2, so 0 to 2 is replaced and "abc" ends up
        // selected.
        selStart = cursor - undoInserted;
        selEnd = cursor;
        const std::string back = undoDeleted;
        // Cleared before replace(), which is called without undo and leaves the record alone, so a
        // second undo finds nothing to do.
        undoDeleted.clear();
        undoInserted = 0;
        replace(back, false, true);
    }
    std::string selection() const { return bytes.substr(selStart, selEnd - selStart); }

private:
    mutable std::string cachedFor_;
    mutable std::vector<size_t> cache_;
};

// Text of one convention for the other, by the rules: a DOS line end (CR, with its LF) is
// the target's line break and a CP437 letter its character; a UTF-8 line end (LF, with a CR
// before it) is CR LF and a character needs a CP437 letter of its own.
std::optional<std::string> converted(const std::string& from, TextConvention fromConv, const Model& to) {
    if (fromConv == to.conv) return from;
    std::string out;
    for (size_t i = 0; i < from.size();) {
        const auto b = static_cast<unsigned char>(from[i]);
        const bool pair = b == CR && i + 1 < from.size() && from[i + 1] == LF;
        if (fromConv == TextConvention::dos) {
            if (b == CR) {
                out += to.lineBreak();
            } else {
                // Bytes below 0x80 are copied as they are, control bytes included. A lone LF, an
                // ordinary byte in DOS text, thus becomes a line end in the UTF-8 text.
                utf8::append(out, b < 0x80 ? b : cp437::toUnicode(b));
            }
            i += pair ? 2 : 1;
            continue;
        }
        if (b == LF || pair) {
            out += "\r\n";
            i += pair ? 2 : 1;
            continue;
        }
        const utf8::Decoded d = utf8::decode(from, i);
        // One character that cannot be converted refuses the whole text; no partial result is
        // returned.
        if (!d.valid) return std::nullopt;
        if (d.ch < 0x80) {
            out.push_back(static_cast<char>(d.ch));
        } else {
            const int letter = cp437::fromUnicode(d.ch);
            // The letter must map back to the same character, so that an approximate match is
            // refused too.
            if (letter < 0x80 || cp437::toUnicode(static_cast<unsigned char>(letter)) != d.ch) return std::nullopt;
            out.push_back(static_cast<char>(letter));
        }
        i += static_cast<size_t>(d.length);
    }
    return out;
}

// What is typed: ASCII, umlauts, the euro sign, CJK, an emoji, a combining acute accent.
const std::vector<char32_t> typedChars = {U'a', U'b', U' ',  U'\t', U'_', U'1',      U'ü', U'Ä',
                                          U'ß', U'€', U'中', U'文', U'😀', U'\u0301', U'e'};

// One run from one seed. The seed fixes the random choices, so a failing run can be repeated from
// the number in the trace.
class TextModelRun {
public:
    explicit TextModelRun(unsigned seed) : rng_(seed) {
        dos_.text.reset(0);
        utf8_.text.reset(0);
        clip_.text.reset(0);
    }

    void run(int steps) {
        for (ExactText* t : {&dos_, &utf8_}) {
            Model& m = modelOf(*t);
            for (int i = between(0, 60); i > 0; --i) typeInto(*t, m, randomPiece(m));
            t->text.setSelection(0, 0, false);
            m.select(0, 0, false);
            m.undoDeleted.clear();
            m.undoInserted = 0;
        }
        for (int i = 0; i < steps; ++i) {
            const bool dos = between(0, 1) == 0;
            ExactText& t = dos ? dos_ : utf8_;
            const std::string what = step(t, modelOf(t)) + (dos ? " in the DOS text" : " in the UTF-8 text");
            // All three texts are compared, not just the one edited, so a step that disturbs
            // another text shows up at once.
            for (ExactText* each : {&dos_, &utf8_, &clip_}) {
                compare(*each, modelOf(*each), what);
                // A failed ASSERT leaves compare() but not its caller, so the run has to ask and
                // stop by itself.
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }

private:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    Model& modelOf(ExactText& t) { return &t == &dos_ ? dosModel_ : &t == &utf8_ ? utf8Model_ : clipModel_; }

    std::string randomPiece(const Model& m) {
        static const char* const dosPieces[] = {"a",    "b",  " ",  "\t",          "_",          "1",
                                                "\r\n", "\r", "\n", "ä"_cp.data(), "ß"_cp.data()};
        static const char* const utf8Pieces[] = {"a",    "b", " ", "\t", "_", "1",        "\n",
                                                 "\r\n", "ü", "€", "中", "😀", "e\xCC\x81"};  // e and a combining acute
        // The upper bounds are the last indices of the two arrays and must change with them. The
        // UTF-8 pieces hold no lone CR.
        if (m.utf8()) return utf8Pieces[between(0, 12)];
        return dosPieces[between(0, 10)];
    }

    static void typeInto(ExactText& t, Model& m, const std::string& bytes) {
        t.text.replaceSelection(bytes, true, false);
        m.replace(bytes, true, false);
    }

    // The model works out both ends of the selection and the text is told them; the text's own
    // movement functions are checked in compare().
    void place(ExactText& t, Model& m, size_t p, bool extend) {
        m.place(p, extend);
        t.text.setSelection(m.selStart, m.selEnd, m.cursor == m.selStart && m.selStart != m.selEnd);
    }

    std::string step(ExactText& t, Model& m) {
        EditorText& e = t.text;
        const size_t c = m.cursor;
        const bool extend = between(0, 3) == 0;
        // Typing has three of the 18 numbers and paste, the default case, has two: 16 and 17.
        switch (between(0, 17)) {
        case 0:
        case 1:
        case 2: {
            const char32_t ch = typedChars[static_cast<size_t>(between(0, static_cast<int>(typedChars.size()) - 1))];
            const auto bytes = e.charBytes(ch);
            // a DOS text has no euro sign, CJK, emoji or combining accent
            const bool cp437Has = ch < 0x80 || cp437::fromUnicode(ch) >= 0x80;
            EXPECT_EQ(bytes.has_value(), m.utf8() || cp437Has);
            if (bytes) typeInto(t, m, *bytes);
            return "type U+" + std::to_string(static_cast<unsigned>(ch));
        }
        case 3: {
            const std::string lineBreak = m.lineBreak();
            EXPECT_EQ(e.lineBreakBytes(), lineBreak);
            typeInto(t, m, lineBreak);
            return "line break";
        }
        case 4:
            // backspace: the character before, or the selection
            if (m.selStart == m.selEnd) {
                // The cursor stays at c as the end of the selection, so the undo record survives.
                // At offset 0 the selection remains empty and replace() does nothing.
                m.select(m.prevChar(c), c, false);
                e.setSelection(m.selStart, m.selEnd, false);
            }
            e.replaceSelection("", true, false);
            m.replace("", true, false);
            return "backspace";
        case 5:
            if (m.selStart == m.selEnd) {
                // Here the cursor is the start of the selection, so the deleted text is appended
                // to undoDeleted and one undo brings back several deletes in a row.
                m.select(c, m.nextChar(c), true);
                e.setSelection(m.selStart, m.selEnd, true);
            }
            e.replaceSelection("", true, false);
            m.replace("", true, false);
            return "delete";
        case 6: place(t, m, m.prevChar(c), extend); return "left";
        case 7: place(t, m, m.nextChar(c), extend); return "right";
        case 8: place(t, m, m.prevWord(c), extend); return "word left";
        case 9: place(t, m, m.nextWord(c), extend); return "word right";
        case 10: place(t, m, m.lineStart(c), extend); return "home";
        case 11: place(t, m, m.lineEnd(c), extend); return "end";
        case 12: place(t, m, m.byLines(c, between(0, 1) ? 1 : -1), extend); return "up or down";
        case 13: {
            const auto& b = m.boundaries();
            const size_t x = b[static_cast<size_t>(between(0, static_cast<int>(b.size()) - 1))];
            const size_t y = b[static_cast<size_t>(between(0, static_cast<int>(b.size()) - 1))];
            const bool atStart = between(0, 1) == 0;
            m.select(std::min(x, y), std::max(x, y), atStart);
            e.setSelection(std::min(x, y), std::max(x, y), atStart);
            return "select";
        }
        case 14:
            m.undo();
            e.undo();
            return "undo";
        case 15: {
            // copy into the clipboard, whose selection it replaces and which keeps it selected
            if (m.selStart == m.selEnd) return "copy nothing";
            // The clipboard's present content matters: a DOS line end becomes CR LF if the first
            // line end there is CR LF, otherwise LF. Both conversions must run before the content
            // is replaced.
            const auto bytes = converted(m.selection(), m.conv, clipModel_);
            const auto viaText =
                editor::convertText(e.bytes(e.selectionStart(), e.selectionEnd()), e.convention(), clip_.text);
            EXPECT_EQ(viaText, bytes);
            if (!bytes) return "copy refused";
            clip_.text.replaceSelection(*viaText, false, true);
            clipModel_.replace(*bytes, false, true);
            return "copy";
        }
        default: {
            // paste the clipboard's selection; into DOS text only what CP437 has, else nothing
            const auto bytes = converted(clipModel_.selection(), TextConvention::utf8, m);
            const auto viaText = editor::convertText(
                clip_.text.bytes(clip_.text.selectionStart(), clip_.text.selectionEnd()), TextConvention::utf8, e);
            EXPECT_EQ(viaText, bytes);
            if (!bytes) return "paste refused";
            // With nothing copied yet the piece is empty, and pasting it just deletes the target's
            // selection.
            typeInto(t, m, *viaText);
            return "paste";
        }
        }
    }

    void compare(ExactText& t, const Model& m, const std::string& what) {
        SCOPED_TRACE(what + " from " + ::testing::PrintToString(m.bytes));
        const EditorText& e = t.text;
        ASSERT_EQ(e.bytes(), m.bytes);
        ASSERT_EQ(e.selectionStart(), m.selStart);
        ASSERT_EQ(e.selectionEnd(), m.selEnd);
        ASSERT_EQ(e.cursor(), m.cursor);
        ASSERT_EQ(e.undoInserted(), m.undoInserted);
        ASSERT_EQ(std::string(e.undoBytes()), m.undoDeleted);
        ASSERT_EQ(e.lineBreaks(), m.lineEnds(m.size()));
        ASSERT_EQ(e.cursorLine(), m.lineEnds(m.cursor));
        // The block must have room for the deleted bytes kept for undo as well as for the text.
        ASSERT_GE(e.capacity(), e.length() + e.undoDeleted());
        const size_t c = m.cursor;
        ASSERT_EQ(e.lineStart(c), m.lineStart(c));
        ASSERT_EQ(e.lineEnd(c), m.lineEnd(c));
        ASSERT_EQ(e.nextChar(c), m.nextChar(c));
        ASSERT_EQ(e.prevChar(c), m.prevChar(c));
        ASSERT_EQ(e.nextWord(c), m.nextWord(c));
        ASSERT_EQ(e.prevWord(c), m.prevWord(c));
        ASSERT_EQ(e.columnOf(m.lineStart(c), c), m.column(m.lineStart(c), c));
        ASSERT_EQ(e.moveByLines(c, 1), m.byLines(c, 1));
        ASSERT_EQ(e.moveByLines(c, -1), m.byLines(c, -1));
        // DOS text is left out because its cursor may stand between CR and LF, after the text
        // between them was deleted.
        if (m.utf8()) {
            // only whole characters were typed: the text stays UTF-8, the cursor and the
            // selection never stand inside a sequence
            ASSERT_TRUE(utf8::isValid(m.bytes));
            ASSERT_TRUE(m.isBoundary(m.selStart) && m.isBoundary(m.selEnd));
        }
    }

    std::mt19937 rng_;
    ExactText dos_{TextConvention::dos};
    ExactText utf8_{TextConvention::utf8};
    ExactText clip_{TextConvention::utf8};
    Model dosModel_ = Model(TextConvention::dos);
    Model utf8Model_ = Model(TextConvention::utf8);
    Model clipModel_ = Model(TextConvention::utf8);
};

TEST(EditorTextModel, RandomEditsInADosAndAUtf8TextWithAClipboardBetweenThemMatchAPlainStringModel) {
    editor::BufferArea& area = editor::editorBufferArea();
    const size_t budget = area.budget();
    // The budget belongs to an area shared beyond this test, so the old value is saved and put
    // back below.
    area.setBudget(size_t{16} << 20);
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TextModelRun(seed).run(80);
        // Leaves the loop rather than the test, so that the budget is still restored.
        if (::testing::Test::HasFatalFailure()) break;
    }
    area.setBudget(budget);
}

// A plain run ends at the first byte a walk must look at (tab, line end, and in UTF-8 text any
// byte from 0x80 on), wherever it stands among the bytes asked about; control bytes are plain.
TEST(EditorTextModel, APlainRunEndsAtTheFirstSpecialByteWhereverItStands) {
    struct Case {
        TextConvention convention;
        uint8_t byte;
        bool plain;
    };
    const Case cases[] = {
        {TextConvention::dos, '\t', false},  {TextConvention::dos, '\r', false},  {TextConvention::dos, '\n', true},
        {TextConvention::dos, 0x01, true},   {TextConvention::dos, 0xC3, true},   {TextConvention::utf8, '\t', false},
        {TextConvention::utf8, '\r', false}, {TextConvention::utf8, '\n', false}, {TextConvention::utf8, 0x01, true},
        {TextConvention::utf8, 0x00, true},  {TextConvention::utf8, 0x80, false}, {TextConvention::utf8, 0xC3, false},
    };
    constexpr size_t length = 40;
    for (const Case& c : cases) {
        ExactText holder(c.convention);
        for (size_t at = 0; at < length; ++at) {
            std::vector<uint8_t> bytes(length, 'a');
            bytes[at] = c.byte;
            for (const size_t n : {size_t{0}, at, at + 1, size_t{17}, length}) {
                // A special byte at or beyond n does not count: at 20 with n 17 gives 17, with n
                // 40 gives 20.
                const size_t want = c.plain ? n : std::min(at, n);
                EXPECT_EQ(holder.text.plainRun(bytes.data(), n), want)
                    << "byte " << int{c.byte} << " at " << at << " of " << n;
            }
        }
    }
}

}  // namespace
