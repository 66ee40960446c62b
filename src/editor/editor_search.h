#pragma once
// Search state shared by all editors of a program, and the two scans a search runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_text.h"

namespace editor {

// Search options and the backup flag; start value: prompt on replace, backups on.
extern uint16_t editorOptions;
extern std::string lastFindText;     // UTF-8, at most 80 characters
extern std::string lastReplaceText;  // UTF-8, at most 80 characters

inline constexpr uint16_t defaultEditorOptions = 0x0104;

}  // namespace editor
