#pragma once
// The file dialog as mur runs it: wildcard "*.*", input label "~N~ame", a history list.
#include <cstdint>
#include <string>

namespace editorapp {

enum class FileDialogButton { load, ok };

inline constexpr const char* fileWildcard = "*.*";
inline constexpr const char* fileNameLabel = "~N~ame";

// name is the dialog's data: shown at the start, the chosen name afterwards unless
// cancelled. Returns the dialog's answer (11 when cancelled).
uint16_t execFileDialog(const char* title, FileDialogButton button, uint8_t historyId, std::string& name);

}  // namespace editorapp
