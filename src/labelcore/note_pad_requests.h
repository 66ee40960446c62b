#pragma once
// zak's answers to the editor's requests. The editor runs only in the note pad here, so a
// text that cannot be read, written or held is shown as a file error; every request is
// answered with cancel.
#include <cstdint>
#include <string>

#include "editor/editor_host.h"

namespace labelcore {

inline constexpr const char* notesFileName = "NOTIZ.TXT";
inline constexpr const char* notesTitle = "Notizblatt";

// The box text for a failed request about fileName; empty for requests that show nothing.
std::string notePadErrorText(editor::EditorRequest request, const std::string& fileName);

uint16_t notePadRequests(editor::EditorRequest request, editor::EditorRequestArgument argument);

}  // namespace labelcore
