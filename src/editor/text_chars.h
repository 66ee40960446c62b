#pragma once
// What the UTF-8 convention asks of a character: its sequence, its columns, whether it
// forms words, its case-folded form.
#include <cstddef>
#include <cstdint>

namespace editor {

struct DecodedChar {
    char32_t ch = 0;
    size_t length = 1;
    bool valid = false;  // false: one byte that is no part of valid UTF-8
};

// The character whose bytes start at b (n > 0 bytes available).
DecodedChar decodeUtf8(const uint8_t* b, size_t n);

// 2 for wide characters, 0 for combining marks, 1 for the rest (control characters show as
// glyphs).
int charColumns(char32_t ch);
// Unicode letters, digits and the underscore.
bool isWordCodePoint(char32_t ch);
char32_t foldCase(char32_t ch);

}  // namespace editor
