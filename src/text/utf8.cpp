#include "text/utf8.h"

namespace utf8 {

Decoded decode(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1, true};
    int length;
    char32_t ch;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        ch = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        ch = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        ch = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    if (at + static_cast<size_t>(length) > text.size()) return {};
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(at + static_cast<size_t>(k));
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return {};
        ch = ch << 6 | (b & 0x3F);
    }
    return {ch, length, true};
}

bool isValid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const Decoded d = decode(text, i);
        if (!d.valid) return false;
        i += static_cast<size_t>(d.length);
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
