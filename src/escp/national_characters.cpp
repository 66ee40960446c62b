#include "escp/national_characters.h"

#include <array>
#include <cstddef>

namespace escp {
namespace {

// The codes a set replaces, in this order.
constexpr std::array<uint8_t, 12> replaced = {'#', '$', '@', '[', '\\', ']', '^', '`', '{', '|', '}', '~'};

// Per set, the CP437 code printed instead. Letters CP437 lacks (the currency sign of the
// Scandinavian sets, the dieresis) keep the ASCII character; O with stroke takes the
// CP437 phi, its usual stand-in.
constexpr std::array<std::array<uint8_t, 12>, 8> sets = {{
    {'#', '$', '@', '[', '\\', ']', '^', '`', '{', '|', '}', '~'},           // USA
    {'#', '$', 0x85, 0xF8, 0x87, 0x15, '^', '`', 0x82, 0x97, 0x8A, '~'},     // France
    {'#', '$', 0x15, 0x8E, 0x99, 0x9A, '^', '`', 0x84, 0x94, 0x81, 0xE1},    // Germany
    {0x9C, '$', '@', '[', '\\', ']', '^', '`', '{', '|', '}', '~'},          // England
    {'#', '$', '@', 0x92, 0xED, 0x8F, '^', '`', 0x91, 0xED, 0x86, '~'},      // Denmark
    {'#', '$', 0x90, 0x8E, 0x99, 0x8F, 0x9A, 0x82, 0x84, 0x94, 0x86, 0x81},  // Sweden
    {'#', '$', '@', 0xF8, '\\', 0x82, '^', 0x97, 0x85, 0x95, 0x8A, 0x8D},    // Italy
    {0x9E, '$', '@', 0xAD, 0xA5, 0xA8, '^', '`', '{', 0xA4, '}', '~'},       // Spain
}};

}  // namespace

uint8_t nationalCharacter(int set, uint8_t code) {
    if (set <= 0 || set >= static_cast<int>(sets.size())) return code;
    for (size_t i = 0; i < replaced.size(); ++i)
        if (replaced[i] == code) return sets[static_cast<size_t>(set)][i];
    return code;
}

}  // namespace escp
