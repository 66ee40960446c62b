#pragma once
// Search state shared by all editors of a program, and the two scans a search runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

// Search options and the backup flag; start value: prompt on replace, backups on.
extern uint16_t editorOptions;
extern std::string lastFindText;     // at most 80 characters
extern std::string lastReplaceText;  // at most 80 characters

inline constexpr uint16_t defaultEditorOptions = 0x0104;

// The index of the first full occurrence of pattern in block[0, size); none for an empty
// pattern or block.
std::optional<uint32_t> scanExact(const uint8_t* block, uint32_t size, std::string_view pattern);
// The same with a ... z matched to A ... Z; every other byte must match exactly.
std::optional<uint32_t> scanIgnoreCase(const uint8_t* block, uint32_t size, std::string_view pattern);

}  // namespace editor
