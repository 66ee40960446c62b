/*
 * Turns characters and control bytes into PC key codes, with the scan code in the high byte. One
 * list of keys is inverted at compile time into a table indexed by CP437 character, which typed
 * and Alt keys both look up; control bytes use fixed codes and a list of letter scans. Nothing
 * here keeps state between calls.
 */
#include "terminal/key_map.h"

#include <array>

#include "terminal/key_codes.h"
#include "text/cp437.h"
#include "text/cp437_literal.h"

namespace term {
namespace {

using namespace cp437::literals;

struct KeyRow {
    uint8_t scan;
    char plain;
    char shifted;
};

// The US layout, one entry per key that types a printable character.
constexpr KeyRow keyRows[] = {
    {0x02, '1', '!'},
    {0x03, '2', '@'},
    {0x04, '3', '#'},
    {0x05, '4', '$'},
    {0x06, '5', '%'},
    {0x07, '6', '^'},
    {0x08, '7', '&'},
    {0x09, '8', '*'},
    {0x0A, '9', '('},
    {0x0B, '0', ')'},
    {0x0C, '-', '_'},
    {0x0D, '=', '+'},
    {0x10, 'q', 'Q'},
    {0x11, 'w', 'W'},
    {0x12, 'e', 'E'},
    {0x13, 'r', 'R'},
    {0x14, 't', 'T'},
    {0x15, 'y', 'Y'},
    {0x16, 'u', 'U'},
    {0x17, 'i', 'I'},
    {0x18, 'o', 'O'},
    {0x19, 'p', 'P'},
    {0x1A, '[', '{'},
    {0x1B, ']', '}'},
    {0x1E, 'a', 'A'},
    {0x1F, 's', 'S'},
    {0x20, 'd', 'D'},
    {0x21, 'f', 'F'},
    {0x22, 'g', 'G'},
    {0x23, 'h', 'H'},
    {0x24, 'j', 'J'},
    {0x25, 'k', 'K'},
    {0x26, 'l', 'L'},
    {0x27, ';', ':'},
    {0x28, '\'', '"'},
    {0x29, '`', '~'},
    {0x2B, '\\', '|'},
    {0x2C, 'z', 'Z'},
    {0x2D, 'x', 'X'},
    {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'},
    {0x30, 'b', 'B'},
    {0x31, 'n', 'N'},
    {0x32, 'm', 'M'},
    {0x33, ',', '<'},
    {0x34, '.', '>'},
    {0x35, '/', '?'},
    {0x39, ' ', ' '},
    // CP437 umlauts and sharp s on their German keys.
    {0x28, "ä"_cp[0], "Ä"_cp[0]},
    {0x27, "ö"_cp[0], "Ö"_cp[0]},
    {0x1A, "ü"_cp[0], "Ü"_cp[0]},
    {0x0C, "ß"_cp[0], "ß"_cp[0]},
};

constexpr std::array<uint8_t, 256> buildScanTable() {
    std::array<uint8_t, 256> table{};
    for (const KeyRow& row : keyRows) {
        // The casts matter where char is signed: a CP437 character above 0x7F would be a negative
        // index. Characters in no row keep scan code 0.
        table[static_cast<uint8_t>(row.plain)] = row.scan;
        table[static_cast<uint8_t>(row.shifted)] = row.scan;
    }
    return table;
}

constexpr std::array<uint8_t, 256> scanTable = buildScanTable();

// Scan codes of the letters A..Z, for the control bytes 0x01..0x1A.
constexpr uint8_t letterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

}  // namespace

// 'a' gives 0x1E61, 'A' 0x1E41; a character without a key gives scan code 0 and itself.
uint16_t keyForChar(uint8_t cp437) { return static_cast<uint16_t>(scanTable[cp437] << 8 | cp437); }

uint16_t keyForUnicode(char32_t ch) {
    // Stays an int so that a negative result is seen before narrowing to a byte.
    const int cp437 = cp437::fromUnicode(ch);
    return cp437 < 0 ? static_cast<uint16_t>(kbNoKey) : keyForChar(static_cast<uint8_t>(cp437));
}

uint16_t altKeyForChar(uint8_t cp437) {
    // Must precede the table lookup: '3' gives 0x7800 + 0x0200 = 0x7A00, where the table would
    // give 0x0400.
    if (cp437 >= '1' && cp437 <= '9') return static_cast<uint16_t>(kbAlt1 + ((cp437 - '1') << 8));
    switch (cp437) {
    case '0': return kbAlt0;
    case '-': return kbAltMinus;
    case '=': return kbAltEqual;
    default: break;
    }
    // The low byte stays 0, so 'x' and 'X' both give 0x2D00.
    uint8_t scan = scanTable[cp437];
    return static_cast<uint16_t>(scan << 8);  // kbNoKey when there is no key
}

uint16_t keyForControlByte(uint8_t byte) {
    // Backspace, Tab and Enter share their bytes with Ctrl-H, Ctrl-I and Ctrl-M, so they are
    // picked out before the letter range.
    switch (byte) {
    case 0x00: return kbCtrlSpace;
    case 0x08:
    case 0x7F: return kbBack;
    case 0x09: return kbTab;
    case 0x0D: return kbEnter;
    case 0x1B: return kbEsc;
    case 0x1C: return 0x2B1C;  // Ctrl-Backslash
    case 0x1D: return 0x1B1D;  // Ctrl-]
    case 0x1E: return 0x071E;  // Ctrl-6
    case 0x1F: return 0x0C1F;  // Ctrl-Minus
    default: break;
    }
    if (byte >= 0x01 && byte <= 0x1A) return static_cast<uint16_t>(letterScan[byte - 1] << 8 | byte);
    return kbNoKey;
}

}  // namespace term
