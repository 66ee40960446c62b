#pragma once
// Search state shared by all editors of a program, and the two scans a search runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_state.h"
#include "editor/editor_text.h"

namespace editor {

// The search options and texts live in the run's EditorState (editor/editor_state.h).

}  // namespace editor
