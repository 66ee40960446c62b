/*
 * Finds the character marked by ~ in a text and translates between characters and Alt key codes.
 * hotKey and altCode both go through upperCase, so their results can be compared whatever the case
 * of the input.
 */
#include "ui/hot_key.h"

#include <array>

namespace ui {

namespace {

struct AltKey {
    uint8_t ch;
    uint8_t scan;
};

// Scan codes of the letter and digit keys of the PC keyboard.
constexpr std::array<AltKey, 36> altKeys = {{
    {'Q', 0x10}, {'W', 0x11}, {'E', 0x12}, {'R', 0x13}, {'T', 0x14}, {'Y', 0x15}, {'U', 0x16}, {'I', 0x17}, {'O', 0x18},
    {'P', 0x19}, {'A', 0x1E}, {'S', 0x1F}, {'D', 0x20}, {'F', 0x21}, {'G', 0x22}, {'H', 0x23}, {'J', 0x24}, {'K', 0x25},
    {'L', 0x26}, {'Z', 0x2C}, {'X', 0x2D}, {'C', 0x2E}, {'V', 0x2F}, {'B', 0x30}, {'N', 0x31}, {'M', 0x32}, {'1', 0x78},
    {'2', 0x79}, {'3', 0x7A}, {'4', 0x7B}, {'5', 0x7C}, {'6', 0x7D}, {'7', 0x7E}, {'8', 0x7F}, {'9', 0x80}, {'0', 0x81},
}};

struct CasePair {
    uint8_t lower;
    uint8_t upper;
};

// CP437 letters with an upper-case form of their own: ä ö ü é å æ ç ñ.
constexpr std::array<CasePair, 8> cp437Cases = {{
    {0x84, 0x8E},
    {0x94, 0x99},
    {0x81, 0x9A},
    {0x82, 0x90},
    {0x86, 0x8F},
    {0x91, 0x92},
    {0x87, 0x80},
    {0xA4, 0xA5},
}};

}  // namespace

int cstrLength(const std::string& text) {
    int n = 0;
    for (char c : text)
        if (c != '~') ++n;
    return n;
}

// The character after the first ~ counts: "E~x~it" gives 'X'. A ~ at the very end or a doubled ~~
// gives 0.
uint8_t hotKey(const std::string& text) {
    auto p = text.find('~');
    if (p == std::string::npos || p + 1 >= text.size() || text[p + 1] == '~') return 0;
    return upperCase(static_cast<uint8_t>(text[p + 1]));
}

uint8_t upperCase(uint8_t ch) {
    if (ch >= 'a' && ch <= 'z') return static_cast<uint8_t>(ch - 'a' + 'A');
    for (const auto& c : cp437Cases)
        if (c.lower == ch) return c.upper;
    return ch;
}

// An Alt code has the scan code in its high byte and 0 in the low byte. Letters outside the table,
// such as ä, give 0.
uint16_t altCode(uint8_t ch) {
    ch = upperCase(ch);
    for (const auto& k : altKeys)
        if (k.ch == ch) return static_cast<uint16_t>(k.scan << 8);
    return 0;
}

uint8_t altChar(uint16_t keyCode) {
    // A low byte other than 0 means the key carries a character, so it is no Alt code.
    if ((keyCode & 0xFF) != 0 || keyCode == 0) return 0;
    for (const auto& k : altKeys)
        if (k.scan == (keyCode >> 8)) return k.ch;
    return 0;
}

}  // namespace ui
