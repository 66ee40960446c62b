/*
 * Translates key codes into command numbers by a linear search through one of three constant
 * tables. The pending prefix selects the table, and the first matching entry gives the result.
 * That result can also be a switch value, which the caller keeps as the prefix for the next key
 * instead of running it as a command. Letters must be folded to capitals before a prefix table is
 * searched, as those tables hold nothing else.
 */
#include "editor/editor_key_maps.h"

#include <array>

#include "editor/editor_commands.h"

namespace editor {

namespace {

// The size must equal the number of rows. A larger one would add zero entries at the end, and key
// 0 matches any remaining key without a character code, giving command 0.
constexpr std::array<KeyMapEntry, 37> mainKeys{{
    {0x0001, cmMoveWordLeft},       // Ctrl-A
    {0x0003, cmMovePageDown},       // Ctrl-C
    {0x0004, cmMoveCharRight},      // Ctrl-D
    {0x0005, cmMoveLineUp},         // Ctrl-E
    {0x0006, cmMoveWordRight},      // Ctrl-F
    {0x0007, cmDeleteForward},      // Ctrl-G
    {0x0008, cmDeleteBack},         // Ctrl-H, Backspace
    {0x000B, switchToBlockKeys},    // Ctrl-K
    {0x000C, cmRepeatSearch},       // Ctrl-L
    {0x000D, cmBreakLine},          // Ctrl-M, Enter
    {0x000F, cmToggleAutoIndent},   // Ctrl-O
    {0x0011, switchToQuickKeys},    // Ctrl-Q
    {0x0012, cmMovePageUp},         // Ctrl-R
    {0x0013, cmMoveCharLeft},       // Ctrl-S
    {0x0014, cmDeleteWordForward},  // Ctrl-T
    {0x0015, cmUndoEdit},           // Ctrl-U
    {0x0016, cmToggleInsert},       // Ctrl-V
    {0x0018, cmMoveLineDown},       // Ctrl-X
    {0x0019, cmDeleteWholeLine},    // Ctrl-Y
    {0x4B00, cmMoveCharLeft},       // Left
    {0x4D00, cmMoveCharRight},      // Right
    {0x7300, cmMoveWordLeft},       // Ctrl-Left
    {0x7400, cmMoveWordRight},      // Ctrl-Right
    {0x4700, cmMoveLineStart},      // Home
    {0x4F00, cmMoveLineEnd},        // End
    {0x4800, cmMoveLineUp},         // Up
    {0x5000, cmMoveLineDown},       // Down
    {0x4900, cmMovePageUp},         // PgUp
    {0x5100, cmMovePageDown},       // PgDn
    {0x8400, cmMoveTextStart},      // Ctrl-PgUp
    {0x7600, cmMoveTextEnd},        // Ctrl-PgDn
    {0x5200, cmToggleInsert},       // Ins
    {0x5300, cmDeleteForward},      // Del
    {0x0500, cmClipPaste},          // Shift-Ins
    {0x0700, cmClipCut},            // Shift-Del
    {0x0400, cmClipCopy},           // Ctrl-Ins
    {0x0600, cmClearSelection},     // Ctrl-Del
}};

constexpr std::array<KeyMapEntry, 8> quickKeys{{
    {'A', cmReplaceText},
    {'C', cmMoveTextEnd},
    {'D', cmMoveLineEnd},
    {'F', cmFindText},
    {'H', cmDeleteToLineStart},
    {'R', cmMoveTextStart},
    {'S', cmMoveLineStart},
    {'Y', cmDeleteToLineEnd},
}};

constexpr std::array<KeyMapEntry, 5> blockKeys{{
    {'B', cmBeginSelection},
    {'C', cmClipPaste},
    {'H', cmHideSelection},
    {'K', cmClipCopy},
    {'Y', cmClipCut},
}};

}  // namespace

// The extern declarations in the header give these const spans external linkage, while the arrays
// behind them stay private to this file.
const std::span<const KeyMapEntry> mainKeyMap{mainKeys};
const std::span<const KeyMapEntry> quickKeyMap{quickKeys};
const std::span<const KeyMapEntry> blockKeyMap{blockKeys};

std::span<const KeyMapEntry> keyMapFor(uint16_t keyPrefix) {
    switch (keyPrefix) {
    case 1: return quickKeyMap;
    case 2: return blockKeyMap;
    // Any value other than 1 or 2 falls back on the main table.
    default: return mainKeyMap;
    }
}

std::optional<uint16_t> lookUpKey(std::span<const KeyMapEntry> map, uint16_t keyCode) {
    const uint8_t ch = static_cast<uint8_t>(keyCode & 0xFF);
    const uint8_t scan = static_cast<uint8_t>(keyCode >> 8);
    for (const KeyMapEntry& e : map) {
        const uint8_t entryScan = static_cast<uint8_t>(e.key >> 8);
        // The character code must match in every case, the scan code only where the entry names
        // one. Enter as 0x1C0D matches 0x000D, whose scan byte is 0; Left needs exactly 0x4B00, so
        // 0x4B34 with a digit in the low byte finds nothing.
        if ((e.key & 0xFF) == ch && (entryScan == 0 || entryScan == scan)) return e.result;
    }
    return std::nullopt;
}

}  // namespace editor
