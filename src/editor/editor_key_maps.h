#pragma once
// The editor's three key tables: the main one and those after the prefixes Ctrl-Q and Ctrl-K.
#include <cstdint>
#include <optional>
#include <span>

namespace editor {

struct KeyMapEntry {
    uint16_t key;     // low byte: character code; high byte: scan code, 0 for any
    uint16_t result;  // a command number, or a switch to another table
};

inline constexpr uint16_t switchToQuickKeys = 0xFF01;
inline constexpr uint16_t switchToBlockKeys = 0xFF02;

extern const std::span<const KeyMapEntry> mainKeyMap;
extern const std::span<const KeyMapEntry> quickKeyMap;
extern const std::span<const KeyMapEntry> blockKeyMap;

// The table for a key prefix: 0 main, 1 after Ctrl-Q, 2 after Ctrl-K.
std::span<const KeyMapEntry> keyMapFor(uint16_t keyPrefix);
// The result of the first entry matching keyCode.
std::optional<uint16_t> lookUpKey(std::span<const KeyMapEntry> map, uint16_t keyCode);

}  // namespace editor
