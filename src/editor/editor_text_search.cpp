// Searching a text, and the bytes a character or a piece of text takes in each convention.
#include <cstring>
#include <vector>

#include "editor/editor_text.h"
#include "editor/text_chars.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace editor {

namespace {

// Subtracting 0x20 turns 'a' (0x61) into 'A' (0x41). Bytes from 0x80 on pass unchanged, so an
// accented CP437 letter matches only in its own case.
uint8_t upper(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 0x20) : c; }

// The CP437 byte that stands for exactly this character.
std::optional<char> cp437LetterOf(char32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    const int byte = cp437::fromUnicode(cp);
    // A result below 0x80, a negative one included, cannot stand for a character that is itself
    // 0x80 or above. The way back through toUnicode then drops a byte whose own character is a
    // different one.
    if (byte < 0x80 || cp437::toUnicode(static_cast<unsigned char>(byte)) != cp) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::optional<size_t> scanExact(const uint8_t* block, size_t size, std::string_view pattern) {
    const size_t n = pattern.size();
    // The scan relies on n <= size: otherwise size - n + 1 below would wrap around.
    if (n == 0 || size == 0 || n > size) return std::nullopt;
    // memchr finds the candidates far faster than a byte loop over a long text
    const auto first = static_cast<uint8_t>(pattern[0]);
    // One past the last start at which the whole pattern still fits, so memcmp stays inside the
    // block: with size 10 and n 3 the starts are 0 to 7.
    const uint8_t* end = block + size - n + 1;
    for (const uint8_t* at = block; at < end;) {
        const auto* hit = static_cast<const uint8_t*>(std::memchr(at, first, static_cast<size_t>(end - at)));
        if (!hit) break;
        if (std::memcmp(hit, pattern.data(), n) == 0) return static_cast<size_t>(hit - block);
        // One byte on, not n, because hits can overlap: "aab" in "aaab" fails at 0 and matches at
        // 1.
        at = hit + 1;
    }
    return std::nullopt;
}

std::optional<size_t> scanIgnoreCase(const uint8_t* block, size_t size, std::string_view pattern) {
    const size_t n = pattern.size();
    if (n == 0 || size == 0 || n > size) return std::nullopt;
    const auto* p = reinterpret_cast<const uint8_t*>(pattern.data());
    for (size_t k = 0; k + n <= size; ++k) {
        // The first byte decides most starts cheaply; the inner loop therefore begins at 1.
        if (upper(block[k]) != upper(p[0])) continue;
        size_t j = 1;
        while (j < n && upper(block[k + j]) == upper(p[j])) ++j;
        if (j == n) return k;
    }
    return std::nullopt;
}

namespace {

// UTF-8 case folded by Unicode: the end of the match of the folded pattern at `at`, if any.
std::optional<size_t> foldedMatchAt(const uint8_t* block, size_t size, size_t at, const std::vector<char32_t>& folded) {
    // The text is walked by its own sequence lengths, as a character and its folded partner may
    // differ in bytes. The hit therefore ends where this walk ends, not at the pattern's size.
    size_t i = at;
    for (char32_t want : folded) {
        if (i >= size) return std::nullopt;
        const DecodedChar d = decodeUtf8(block + i, size - i);
        // A bad byte in the text matches nothing, whatever code the decoder gives for it.
        if (!d.valid || foldCase(d.ch) != want) return std::nullopt;
        i += d.length;
    }
    return i;
}

}  // namespace

std::optional<EditorText::Hit> EditorText::find(std::string_view pattern, size_t from, bool caseSensitive,
                                                bool wholeWords) const {
    // Only the text after the gap is searched, as it lies in one piece. To search from further up,
    // the cursor has to be moved there first.
    if (from < cursor_ || from > length_ || !buffer_) return std::nullopt;
    const uint8_t* block = afterCursor();
    const size_t base = cursor_;
    const size_t size = length_ - cursor_;
    const bool unicodeFold = !caseSensitive && convention_ == TextConvention::utf8;
    std::vector<char32_t> folded;
    if (unicodeFold) {
        const auto* p = reinterpret_cast<const uint8_t*>(pattern.data());
        for (size_t i = 0; i < pattern.size();) {
            const DecodedChar d = decodeUtf8(p + i, pattern.size() - i);
            folded.push_back(foldCase(d.ch));
            i += d.length;
        }
        // An empty folded pattern would match at every position; the two byte scans refuse an
        // empty pattern themselves.
        if (folded.empty()) return std::nullopt;
    }
    // pos counts from the cursor, hits from the start of the text: with the cursor at 100, a
    // search from 120 begins at pos 20.
    size_t pos = from - base;
    while (pos <= size) {
        std::optional<Hit> hit;
        if (unicodeFold) {
            for (size_t k = pos; k < size && !hit; k += decodeUtf8(block + k, size - k).length)
                if (auto end = foldedMatchAt(block, size, k, folded)) hit = Hit{base + k, base + *end};
        } else {
            const auto found = caseSensitive ? scanExact(block + pos, size - pos, pattern)
                                             : scanIgnoreCase(block + pos, size - pos, pattern);
            if (found) hit = Hit{base + pos + *found, base + pos + *found + pattern.size()};
        }
        if (!hit) return std::nullopt;
        // The neighbours are looked up by text offset, so a word character just before the cursor
        // counts too.
        const bool wordBefore = hit->start > 0 && isWordAt(prevChar(hit->start));
        const bool wordAfter = hit->end < length_ && isWordAt(hit->end);
        if (!wholeWords || (!wordBefore && !wordAfter)) return hit;
        // A hit inside a word only moves the search on: "cat" in "concat cat" is refused at 3,
        // then found at 7.
        pos = hit->start - base + 1;
    }
    return std::nullopt;
}

std::optional<std::string> EditorText::charBytes(char32_t ch) const {
    if (convention_ == TextConvention::dos) {
        auto letter = cp437LetterOf(ch);
        if (!letter) return std::nullopt;
        return std::string(1, *letter);
    }
    std::string out;
    utf8::append(out, ch);
    return out;
}

std::optional<std::string> convertText(std::string_view bytes, TextConvention from, const EditorText& to) {
    if (from == to.convention()) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    const std::string lineBreak = to.lineBreakBytes();
    for (size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        const bool crlf = b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (from == TextConvention::dos) {
            // a CR ends a DOS line, with or without its LF
            if (b == '\r') {
                out += lineBreak;
                i += crlf ? 2 : 1;
                continue;
            }
            if (b < 0x80)
                out.push_back(static_cast<char>(b));
            else
                utf8::append(out, cp437::toUnicode(b));
            ++i;
            continue;
        }
        if (b == '\n' || crlf) {
            out += lineBreak;
            i += crlf ? 2 : 1;
            continue;
        }
        const DecodedChar d = decodeUtf8(reinterpret_cast<const uint8_t*>(bytes.data()) + i, bytes.size() - i);
        auto letter = d.valid ? cp437LetterOf(d.ch) : std::nullopt;
        // One character without a CP437 letter gives up the whole conversion; what was gathered so
        // far is dropped, so the caller never inserts half a text.
        if (!letter) return std::nullopt;
        out.push_back(*letter);
        i += d.length;
    }
    return out;
}

}  // namespace editor
