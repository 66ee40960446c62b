#include "text/char_width.h"

#include <utf8proc.h>

#include "text/cp437_glyphs.h"
#include "text/utf8.h"

namespace unicode {

char32_t displayable(char32_t ch) {
    if (ch < 0x20 || ch == 0x7F) return cp437::glyphs[ch];
    if ((ch >= 0x80 && ch < 0xA0) || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) return utf8::replacement;
    return ch;
}

int charWidth(char32_t ch) {
    if (ch < 0x7F) return 1;  // ASCII, and the glyphs of the control bytes
    ch = displayable(ch);
    const int w = utf8proc_charwidth(static_cast<utf8proc_int32_t>(ch));
    return w < 0 ? 1 : w > 2 ? 2 : w;
}

int textWidth(std::string_view utf8) {
    int columns = 0;
    for (size_t i = 0; i < utf8.size();) {
        const utf8::Decoded d = utf8::decode(utf8, i);
        columns += d.valid ? charWidth(d.ch) : 1;
        i += static_cast<size_t>(d.length);
    }
    return columns;
}

std::string_view prefixWithin(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) return utf8;
    std::size_t end = maxBytes;
    // Back to the lead byte of a character the cut falls in.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    return utf8.substr(0, end);
}

}  // namespace unicode
