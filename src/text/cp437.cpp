/*
 * Converts between CP437 bytes and Unicode through two tables built from one glyph list: UTF-8
 * strings indexed by byte, and code points sorted for binary search. Whole-string conversions go
 * byte by byte through the first, or decode UTF-8 by hand and look each code point up in the
 * second. Input with no CP437 form becomes '?', which the exact conversion detects by converting
 * back.
 */
#include "text/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/cp437_glyphs.h"
#include "text/utf8.h"

namespace cp437 {
namespace {

struct Tables {
    std::array<std::string, 256> utf8;
    std::array<std::pair<char32_t, unsigned char>, 256> reverse;  // sorted by code point
    Tables() {
        for (int i = 0; i < 256; ++i) {
            utf8::append(utf8[i], glyphs[i]);
            reverse[i] = {glyphs[i], static_cast<unsigned char>(i)};
        }
        // A typed blank is 0x20, never the 0x00 blank.
        reverse[0] = {U' ', ' '};
        std::sort(reverse.begin(), reverse.end());
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// Look-alikes typed on keyboards that have no CP437 character of their own.
constexpr std::pair<char32_t, unsigned char> aliases[] = {
    {U'\u03B2', 0xE1},  // Greek beta for sharp s
    {U'\u2211', 0xE4},  // n-ary sum for capital sigma
    {U'\u03A0', 0xE3},  // capital pi
    {U'\u2126', 0xEA},  // ohm sign for omega
};

}  // namespace

char32_t toUnicode(unsigned char ch) { return glyphs[ch]; }

// The view points into the static tables, so it stays valid after the call.
std::string_view glyphUtf8(unsigned char ch) { return tables().utf8[ch]; }

int fromUnicode(char32_t cp) {
    if (cp >= 0x20 && cp < 0x7F) return static_cast<int>(cp);
    const auto& rev = tables().reverse;
    // Byte 0 sorts lowest, so the search lands on the first entry for cp whatever its byte.
    auto it = std::lower_bound(rev.begin(), rev.end(), std::pair<char32_t, unsigned char>{cp, 0});
    if (it != rev.end() && it->first == cp) return it->second;
    for (const auto& [from, to] : aliases)
        if (from == cp) return to;
    return -1;
}

std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) out += glyphUtf8(static_cast<unsigned char>(c));
    return out;
}

// Unlike toUtf8, leaves bytes below 0x80 alone, so line ends and tabs stay controls instead of
// turning into glyphs.
std::string toUtf8Text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x80)
            out.push_back(c);
        else
            out += glyphUtf8(static_cast<unsigned char>(c));
    }
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (len == 0 || i + len > utf8.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The shift leaves the lead byte's payload bits: for C3 A9 the mask is 0x1F, giving 3,
        // then 3 << 6 | 0x29 = U+00E9.
        char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            if ((b & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = cp << 6 | (b & 0x3F);
        }
        if (!ok) {
            out.push_back('?');
            // Skips the lead byte alone, so the byte that broke the sequence is decoded afresh: E2
            // 41 42 gives "?AB".
            ++i;
            continue;
        }
        int ch = cp < 0x20 ? static_cast<int>(cp) : fromUnicode(cp);
        out.push_back(ch < 0 ? '?' : static_cast<char>(ch));
        i += len;
    }
    return out;
}

bool fromUtf8Exact(std::string_view utf8, std::string& out) {
    out = fromUtf8(utf8);
    // What does not come back unchanged had no CP437 form.
    if (toUtf8(out) != utf8) return false;
    // Glyphs of control bytes survive the round trip, yet their bytes would act as controls in
    // text.
    for (unsigned char c : out)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace cp437
