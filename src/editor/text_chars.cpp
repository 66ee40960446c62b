/*
 * Answers per-character questions for UTF-8 text, with utf8proc supplying the Unicode classes and
 * lower case, and ASCII settled by plain comparisons before it is asked. Nothing is kept between
 * calls.
 */
#include "editor/text_chars.h"

#include <utf8proc.h>

#include "text/char_width.h"
#include "text/utf8.h"

namespace editor {

DecodedChar decodeUtf8(const uint8_t* b, size_t n) {
    // Reads b[0] when decoding fails, so n must not be 0: a stray 0xFF comes back as ch 0xFF with
    // valid false.
    const utf8::Decoded d = utf8::decode(std::string_view(reinterpret_cast<const char*>(b), n), 0);
    return {d.valid ? d.ch : b[0], static_cast<size_t>(d.length), d.valid};
}

int charColumns(char32_t ch) { return unicode::charWidth(ch); }

bool isWordCodePoint(char32_t ch) {
    if (ch < 0x80) return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(ch))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_ND:
    // a combining mark belongs to the letter it is put on
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC: return true;
    default: return false;
    }
}

char32_t foldCase(char32_t ch) {
    // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61).
    if (ch < 0x80) return (ch >= 'A' && ch <= 'Z') ? ch + 0x20 : ch;
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(ch)));
}

}  // namespace editor
