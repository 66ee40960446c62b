#pragma once
// How mur answers the editor's requests: German boxes and dialogs.
#include <cstdint>
#include <string_view>

#include "editor/editor_commands.h"
#include "editor/editor_host.h"
#include "ui/geometry.h"

namespace editorapp {

struct RequestBox {
    editor::EditorRequest request;
    std::string_view text;  // "%s" takes the file name
    uint16_t options;
};

// The requests answered by a message box, with its text and kind.
const RequestBox* requestBoxOf(editor::EditorRequest request);

inline constexpr int replacePromptWidth = 40;
inline constexpr int replacePromptHeight = 7;
// The question's box in desktop coordinates: at the top, or at the bottom when the cursor
// (screen row cursorRow) would lie under or just below it.
ui::Rect replacePromptBounds(const ui::Rect& desktopBounds, int cursorRow);

inline constexpr const char* saveAsTitle = "Speichere Datei als";
inline constexpr uint8_t saveAsHistoryId = 101;

uint16_t editorRequestHandler(editor::EditorRequest request, editor::EditorRequestArgument argument);

}  // namespace editorapp
