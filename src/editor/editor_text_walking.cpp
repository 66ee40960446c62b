// Walking a text: characters (CR LF as one, a UTF-8 sequence as one), lines, words, columns
// with tab stops every eight.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "editor/editor_text.h"
#include "editor/editor_view.h"
#include "editor/text_chars.h"

namespace editor {

namespace {
constexpr uint8_t CR = 13;
constexpr uint8_t LF = 10;
constexpr uint8_t TAB = 9;

bool isContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }
// Setting the low three bits gives the last column before the stop: 3 becomes 7, then 8. From 8 it
// gives 16, so a tab takes at least one column.
long nextTabStop(long column) { return (column | 7) + 1; }
}  // namespace

// Indexed by the byte. isWordAt uses it for ASCII in UTF-8 text as well, so both conventions agree
// on words below 0x80.
const std::array<bool, 256> wordChars = [] {
    std::array<bool, 256> set{};
    for (int c = 0; c < 256; ++c)
        set[static_cast<size_t>(c)] =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    return set;
}();

const std::array<std::array<bool, 256>, 2> EditorText::plainBytes = [] {
    std::array<std::array<bool, 256>, 2> set{};
    for (int c = 0; c < 256; ++c) {
        const bool special = c == TAB || c == CR;
        set[static_cast<size_t>(TextConvention::dos)][static_cast<size_t>(c)] = !special;
        // A CR is left out even when it stands alone, since only the next byte tells whether it
        // begins a line end. LF stays plain in DOS text, where it is a glyph.
        set[static_cast<size_t>(TextConvention::utf8)][static_cast<size_t>(c)] = !special && c != LF && c < 0x80;
    }
    return set;
}();

size_t EditorText::plainRun(const uint8_t* bytes, size_t n) const {
    size_t k = 0;
    // Eight at a time while all are printable ASCII, plain in both conventions: no byte
    // below 0x20 (it borrows) and none from 0x80 on.
    constexpr uint64_t spaces = 0x2020202020202020, highBits = 0x8080808080808080;
    // A failed test only hands over to the table loop below, which finds the exact end of the run.
    // That loop also takes the last bytes short of eight and the DOS letters from 0x80 on.
    for (; k + 8 <= n; k += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + k, 8);
        if (((word - spaces) | word) & highBits) break;
    }
    const auto& plain = plainBytes[static_cast<size_t>(convention_)];
    while (k < n && plain[bytes[k]]) ++k;
    return k;
}

// The bytes are copied out one by one because a sequence can lie across the gap. p must not exceed
// length_, or the subtraction wraps; near the end of the text fewer than four bytes are decoded.
char32_t EditorText::charAt(size_t p, size_t* length, bool* bad) const {
    std::array<uint8_t, 4> b{};
    const size_t n = std::min<size_t>(4, length_ - p);
    for (size_t k = 0; k < n; ++k) b[k] = byteAt(p + k);
    const DecodedChar d = decodeUtf8(b.data(), n);
    if (length) *length = d.length;
    if (bad) *bad = !d.valid;
    return d.ch;
}

bool EditorText::isLineEndAt(size_t p) const {
    if (p >= length_) return false;
    const uint8_t b = byteAt(p);
    if (convention_ == TextConvention::dos) return b == CR;
    return b == LF || (b == CR && p + 1 < length_ && byteAt(p + 1) == LF);
}

size_t EditorText::lineEnd(size_t p) const {
    const uint8_t lineByte = convention_ == TextConvention::dos ? CR : LF;
    // memchr through the two pieces: a line can be very long
    size_t q = length_;
    if (p < cursor_) {
        const void* hit = std::memchr(buffer_ + p, lineByte, cursor_ - p);
        if (hit) q = static_cast<size_t>(static_cast<const uint8_t*>(hit) - buffer_);
    }
    // length_ stands for "nothing found yet"; a hit before the cursor is always smaller, so the
    // second piece is searched only when the first had none.
    if (q == length_) {
        const size_t from = std::max(p, cursor_);
        if (from < length_) {
            const uint8_t* base = buffer_ + physicalOffset(from);
            const void* hit = std::memchr(base, lineByte, length_ - from);
            if (hit) q = from + static_cast<size_t>(static_cast<const uint8_t*>(hit) - base);
        }
    }
    // The line ends before the CR of a CR LF. With p on the LF itself, q > p keeps the result from
    // falling behind p.
    if (convention_ == TextConvention::utf8 && q < length_ && q > p && byteAt(q - 1) == CR) --q;
    return q;
}

// The byte at p itself is not looked at, so lineStart called on a line end finds the start of the
// line it closes.
std::optional<size_t> EditorText::lastByteBefore(size_t p, uint8_t byte) const {
    // the part after the gap, then the part before it, each searched backwards
    if (p > cursor_) {
        const uint8_t* base = afterCursor();
        if (const void* hit = ::memrchr(base, byte, p - cursor_))
            return cursor_ + static_cast<size_t>(static_cast<const uint8_t*>(hit) - base);
    }
    const size_t before = std::min(p, cursor_);
    if (before == 0) return std::nullopt;
    if (const void* hit = ::memrchr(buffer_, byte, before))
        return static_cast<size_t>(static_cast<const uint8_t*>(hit) - buffer_);
    return std::nullopt;
}

size_t EditorText::lineStart(size_t p) const {
    const auto hit = lastByteBefore(p, convention_ == TextConvention::dos ? CR : LF);
    if (!hit) return 0;
    size_t i = *hit + 1;
    // With p between a CR and its LF the result lies after p: in "a", CR, LF, "b" the start for p
    // = 2 is 3. Callers must not take the start to be at or before p.
    if (convention_ == TextConvention::dos && i < length_ && byteAt(i) == LF) ++i;
    return i;
}

size_t EditorText::nextChar(size_t p) const {
    if (p >= length_) return length_;
    const uint8_t b = byteAt(p);
    if (p + 1 < length_ && b == CR && byteAt(p + 1) == LF) return p + 2;
    if (convention_ == TextConvention::dos || b < 0x80) return p + 1;
    size_t n = 1;
    charAt(p, &n, nullptr);
    return p + n;
}

// A sequence is recognised by decoding forwards from its lead. For the three bytes E2 82 AC before
// p, two continuation bytes are skipped and the lead at p - 3 decodes to length 3, which ends at
// p.
size_t EditorText::prevChar(size_t p) const {
    if (p <= 1) return 0;
    if (byteAt(p - 2) == CR && byteAt(p - 1) == LF) return p - 2;
    if (convention_ == TextConvention::dos || byteAt(p - 1) < 0x80) return p - 1;
    // back over continuation bytes to a lead whose sequence ends right here
    for (size_t k = 1; k <= 4 && k <= p; ++k) {
        const uint8_t b = byteAt(p - k);
        if (isContinuation(b)) continue;
        size_t n = 1;
        bool bad = true;
        charAt(p - k, &n, &bad);
        // charAt may read beyond p, so a sequence that runs past p is valid and still not the
        // character before it; then the step is a single byte.
        if (!bad && p - k + n == p) return p - k;
        break;
    }
    return p - 1;
}

bool EditorText::isWordAt(size_t p) const {
    if (p >= length_) return false;
    const uint8_t b = byteAt(p);
    if (convention_ == TextConvention::dos || b < 0x80) return wordChars[b];
    bool bad = true;
    const char32_t ch = charAt(p, nullptr, &bad);
    return !bad && isWordCodePoint(ch);
}

// Leaves the word at p, then skips everything up to the next one, line ends included: from 1 in
// "foo, bar" it gives 5.
size_t EditorText::nextWord(size_t p) const {
    while (p < length_ && isWordAt(p)) p = nextChar(p);
    while (p < length_ && !isWordAt(p)) p = nextChar(p);
    return p;
}

// Both loops judge the character before p, so the walk stops on the first character of a word:
// from 5 in "foo, bar" it gives 0.
size_t EditorText::prevWord(size_t p) const {
    while (p > 0 && !isWordAt(prevChar(p))) p = prevChar(p);
    while (p > 0 && isWordAt(prevChar(p))) p = prevChar(p);
    return p;
}

// p must lie before the end of the text, as byteAt is read unchecked. A line end keeps length 1
// even for CR LF; nextChar is what steps over both.
EditorText::Glyph EditorText::glyphAt(size_t p, long column) const {
    Glyph g;
    const uint8_t b = byteAt(p);
    g.ch = b;
    if (isLineEndAt(p)) {
        g.lineEnd = true;
        g.columns = 0;
        return g;
    }
    if (b == TAB) {
        g.tab = true;
        // The width depends on where the tab stands: five columns at column 3, eight at column 8.
        g.columns = static_cast<int>(nextTabStop(column) - column);
        return g;
    }
    if (convention_ == TextConvention::dos || b < 0x80) return g;
    g.ch = charAt(p, &g.length, &g.bad);
    g.columns = g.bad ? 1 : charColumns(g.ch);
    return g;
}

long EditorText::columnOf(size_t s, size_t p, long column) const {
    if (convention_ == TextConvention::dos) {
        for (size_t i = s; i < p; ++i) column = byteAt(i) == TAB ? nextTabStop(column) : column + 1;
        return column;
    }
    for (size_t i = s; i < p;) {
        const uint8_t* bytes = bytesAt(i);
        const size_t n = std::min(p, pieceEnd(i)) - i;
        const size_t k = plainRun(bytes, n);
        column += static_cast<long>(k);
        i += k;
        // The piece is used up, which may be the gap and not p; the loop goes on behind it.
        if (k == n) continue;
        const Glyph g = glyphAt(i, column);
        column += g.columns;
        i += g.lineEnd ? 1 : g.length;
    }
    return column;
}

// A line shorter than c gives its end. In "ab", tab, "c", column 5 gives offset 2, because the tab
// there would reach column 8.
size_t EditorText::offsetAtColumn(size_t s, long c) const {
    long column = 0;
    size_t p = s;
    while (column < c && p < length_ && !isLineEndAt(p)) {
        const Glyph g = glyphAt(p, column);
        // a tab or a wide character that would carry the column beyond c: before it
        if (column + g.columns > c && g.columns > 1) return p;
        column += g.columns;
        p += g.length;
    }
    return p;
}

size_t EditorText::moveByLines(size_t p, long count) const {
    const long column = columnOf(lineStart(p), p);
    size_t q = lineStart(p);
    size_t prev = q;
    for (long i = 0; i < std::labs(count); ++i) {
        prev = q;
        q = count < 0 ? prevLine(q) : nextLine(q);
    }
    // The last step did not move, so the walk had already reached an end of the text: up from the
    // first line gives offset 0, not the old column.
    if (count != 0 && q == prev) return q;
    return offsetAtColumn(q, column);
}

std::string EditorText::lineBreakBytes() const {
    if (convention_ == TextConvention::dos) return "\r\n";
    // lineEnd stops on the CR of a CR LF, so one byte tells the two apart. A text without a line
    // end gives length_ and falls to LF.
    const size_t firstEnd = lineEnd(0);
    if (firstEnd < length_ && byteAt(firstEnd) == CR) return "\r\n";
    return "\n";
}

}  // namespace editor
