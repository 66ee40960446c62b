#pragma once
// What all editors of a program run share: the request slot, the clipboard editor, the
// search options with the backup flag, and the last search texts.
#include <cstdint>
#include <string>

#include "editor/editor_host.h"

namespace editor {

// Start value of editorOptions: prompt on replace, backups on.
inline constexpr uint16_t defaultEditorOptions = 0x0104;

struct EditorState {
    EditorDialog editorDialog = cancelEveryRequest;  // the host installs its own
    EditorView* clipboardEditor = nullptr;
    uint16_t editorOptions = defaultEditorOptions;
    std::string lastFindText;     // UTF-8, at most 80 characters
    std::string lastReplaceText;  // UTF-8, at most 80 characters
};

// The current run's.
EditorState& editorState();

}  // namespace editor
