#include "text/utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace utf8 {

namespace {

constexpr uint64_t highBits = 0x8080808080808080ULL;

// Bytes of the well-formed sequence a non-ASCII lead byte at p begins (left > 0 bytes
// there), 0 when it begins none. The second byte's range rules out overlong forms,
// surrogates and values past U+10FFFF.
inline size_t sequenceLength(const unsigned char* p, size_t left) {
    const unsigned char lead = p[0];
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || p[1] < low || p[1] > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if ((p[k] & 0xC0) != 0x80) return 0;
    return length;
}

// The bytes before the first one with its high bit set, in a word that has one.
inline size_t asciiBytesBefore(uint64_t highBitsSet) {
    if constexpr (std::endian::native == std::endian::little) return std::countr_zero(highBitsSet) / 8;
    return std::countl_zero(highBitsSet) / 8;
}

}  // namespace

Decoded decode(std::string_view text, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
    if (p[0] < 0x80) return {p[0], 1, true};
    const size_t length = sequenceLength(p, text.size() - at);
    if (length == 0) return {};
    // the lead byte keeps 7 - length bits of the value
    char32_t ch = p[0] & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) ch = ch << 6 | (p[k] & 0x3F);
    return {ch, static_cast<int>(length), true};
}

bool isValid(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* const end = p + text.size();
    while (p < end) {
        // ASCII (most of a text file) sixteen bytes at a time, then straight to the first
        // other byte
        if (end - p >= 16) {
            uint64_t first = 0;
            uint64_t second = 0;
            std::memcpy(&first, p, sizeof first);
            std::memcpy(&second, p + sizeof first, sizeof second);
            if (((first | second) & highBits) == 0) {
                p += 16;
                continue;
            }
            if ((first & highBits) == 0) {
                p += sizeof first;
                first = second;
            }
            p += asciiBytesBefore(first & highBits);
        } else if (*p < 0x80) {
            ++p;
            continue;
        }
        // letters outside ASCII often come in runs
        while (p < end && *p >= 0x80) {
            const size_t length = sequenceLength(p, static_cast<size_t>(end - p));
            if (length == 0) return false;
            p += length;
        }
    }
    return true;
}

void append(std::string& out, char32_t ch) {
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = replacement;
    // Built apart and appended at once: the screen encoder calls this for every cell.
    char bytes[4];
    size_t n;
    if (ch < 0x80) {
        bytes[0] = static_cast<char>(ch);
        n = 1;
    } else if (ch < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (ch >> 6));
        bytes[1] = static_cast<char>(0x80 | (ch & 0x3F));
        n = 2;
    } else if (ch < 0x10000) {
        bytes[0] = static_cast<char>(0xE0 | (ch >> 12));
        bytes[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (ch & 0x3F));
        n = 3;
    } else {
        bytes[0] = static_cast<char>(0xF0 | (ch >> 18));
        bytes[1] = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        bytes[3] = static_cast<char>(0x80 | (ch & 0x3F));
        n = 4;
    }
    out.append(bytes, n);
}

std::string encode(char32_t ch) {
    std::string s;
    append(s, ch);
    return s;
}

}  // namespace utf8
