#pragma once
// Files of every kind the editor meets, with the text it holds for each and the format it
// decides on.
#include <initializer_list>
#include <string>

#include "text/cp437_literal.h"

namespace editortest {

using namespace cp437::literals;

inline std::string bytes(std::initializer_list<int> list) {
    std::string out;
    for (int b : list) out.push_back(static_cast<char>(b));
    return out;
}

inline std::string everyHighByte() {
    std::string out;
    for (int b = 0x80; b <= 0xFF; ++b) out.push_back(static_cast<char>(b));
    return out + "\r\n";
}

// 65520 bytes of DOS text: 4095 lines of 14 letters and CR LF.
inline std::string fullSizeDosText() {
    std::string out;
    for (int line = 0; line < 4095; ++line) out += "abcdefghijklmn\r\n";
    return out;
}

struct FileCase {
    const char* what;
    std::string file;
    std::string text;  // what the editor holds
    bool unixLineEnds;
    bool utf8;
};

// "ü" is C3 BC in UTF-8 and 0x81 in CP437, "ß" C3 9F / 0xE1, "Ä" C3 84 / 0x8E,
// "─" E2 94 80 / 0xC4, "€" E2 82 AC has no CP437 letter.
inline const FileCase fileCases[] = {
    {"DOS", "Zeile 1\r\nZeile 2\r\n", "Zeile 1\r\nZeile 2\r\n", false, false},
    {"Unix", "Zeile 1\nZeile 2\n", "Zeile 1\r\nZeile 2\r\n", true, false},
    {"Unix without a last line end", "a\n\nb", "a\r\n\r\nb", true, false},
    {"UTF-8 Unix", "Grüße\nÄrger ─\n", "Grüße\r\nÄrger ─\r\n"_cp.data(), true, true},
    {"UTF-8 DOS", "ü\r\n", "ü\r\n"_cp.data(), false, true},
    {"mixed line ends", "a\r\nb\nc\r\n", "a\r\nb\nc\r\n", false, false},
    {"a lone CR", "a\rb", "a\rb", false, false},
    {"a lone CR among LFs", "a\nb\rc\n", "a\nb\rc\n", false, false},
    {"CP437 bytes that are no UTF-8", everyHighByte(), everyHighByte(), false, false},
    {"CP437 umlauts, Unix", "Grüße\n"_cp.data(), "Grüße\r\n"_cp.data(), true, false},
    {"UTF-8 with a character outside CP437", "€ und ü\n", "€ und ü\r\n", true, false},
    // U+263A is the glyph of byte 0x01, which would go back to disk as the control byte.
    {"UTF-8 glyph of a control byte", "☺ ü", "☺ ü", false, false},
    // Greek beta looks like sharp s but is another character: it would come back as U+00DF.
    {"UTF-8 look-alike of a CP437 letter", "β", "β", false, false},
    {"overlong UTF-8", bytes({0xC1, 0xBC, 'x'}), bytes({0xC1, 0xBC, 'x'}), false, false},
    {"UTF-8 cut off at the end", "ü\xC3", "ü\xC3", false, false},
    {"UTF-8 surrogate", bytes({0xED, 0xA0, 0x80}), bytes({0xED, 0xA0, 0x80}), false, false},
    {"ASCII only", "plain", "plain", false, false},
    {"empty", "", "", false, false},
    {"exactly 65520 bytes", fullSizeDosText(), fullSizeDosText(), false, false},
};

}  // namespace editortest
