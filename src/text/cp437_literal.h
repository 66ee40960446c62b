#pragma once
// CP437 text written as its picture: "╒══╕"_cp is the bytes D5 CD CD B8, converted while
// compiling. A character CP437 has no byte for, or a byte that is not UTF-8, stops the build
// (the compiler names characterNotInCp437 or malformedUtf8). The bytes end in a NUL, so
// "..."_cp.data() serves where a C string is asked for.
#include <array>
#include <cstddef>
#include <string_view>

#include "text/cp437_glyphs.h"

namespace cp437 {

// Never defined: reaching one of them in a compile-time conversion is the error message.
void characterNotInCp437();
void malformedUtf8();

// The CP437 byte of one character: ASCII and control codes as they are, every other
// character by its glyph.
consteval char charOf(char32_t ch) {
    if (ch < 0x7F) return static_cast<char>(ch);
    for (int code = 0x80; code < 256; ++code)
        if (glyphs[code] == ch) return static_cast<char>(code);
    for (int code = 0x01; code < 0x20; ++code)
        if (glyphs[code] == ch) return static_cast<char>(code);
    if (glyphs[0x7F] == ch) return '\x7F';
    characterNotInCp437();
    return '?';
}

// A string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&utf8)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = utf8[i];
    }
};

template <std::size_t N>
struct Encoded {
    std::array<char, N> bytes{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

template <std::size_t N>
consteval Encoded<N> encode(const Utf8Literal<N>& literal) {
    Encoded<N> out;
    const std::size_t length = N - 1;  // without the closing NUL
    std::size_t i = 0;
    while (i < length) {
        const auto lead = static_cast<unsigned char>(literal.bytes[i]);
        const std::size_t count = lead < 0x80             ? 1
                                  : (lead & 0xE0) == 0xC0 ? 2
                                  : (lead & 0xF0) == 0xE0 ? 3
                                  : (lead & 0xF8) == 0xF0 ? 4
                                                          : 0;
        if (count == 0 || i + count > length) malformedUtf8();
        char32_t ch = count == 1 ? lead : lead & (0x7F >> count);
        for (std::size_t k = 1; k < count; ++k) {
            const auto next = static_cast<unsigned char>(literal.bytes[i + k]);
            if ((next & 0xC0) != 0x80) malformedUtf8();
            ch = ch << 6 | (next & 0x3F);
        }
        out.bytes[out.size++] = charOf(ch);
        i += count;
    }
    return out;
}

// One converted copy per literal, kept for the whole run.
template <Utf8Literal S>
inline constexpr Encoded<sizeof(S.bytes)> encoded = encode(S);

namespace literals {

template <Utf8Literal S>
consteval std::string_view operator""_cp() {
    return encoded<S>.view();
}

}  // namespace literals

}  // namespace cp437
