#pragma once
// UTF-8 as bytes: stepping over characters, building them, telling a bad byte from a good one.
// A byte that does not begin a well-formed sequence (overlong forms, surrogates and values past
// U+10FFFF included) counts as one character of its own, so that text of any bytes can be
// walked, shown and kept unchanged.
#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

struct Decoded {
    char32_t ch = replacement;  // the character, or replacement for a bad byte
    int length = 1;             // bytes taken, at least 1 while any are left
    bool valid = false;         // false: one byte that is not part of valid UTF-8
};

// The character that starts at byte `at` (at < text.size()).
Decoded decode(std::string_view text, size_t at);
bool isValid(std::string_view text);

void append(std::string& out, char32_t ch);
std::string encode(char32_t ch);

}  // namespace utf8
