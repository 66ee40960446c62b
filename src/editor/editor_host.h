#pragma once
// The engine's only links to the program around it: the request slot through which it asks
// and tells the user things, and the editor that serves as clipboard.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "editor/editor_commands.h"
#include "ui/geometry.h"

namespace editor {

class EditorView;

inline constexpr int maxSearchText = 80;
inline constexpr int maxFileNameLength = 79;

struct FindRequestData {
    std::string findText;  // UTF-8, at most 80 characters
    uint16_t options = 0;
};

struct ReplaceRequestData {
    std::string findText;     // UTF-8, at most 80 characters
    std::string replaceText;  // UTF-8, at most 80 characters
    uint16_t options = 0;
};

// The name and size of a file too large to be edited.
struct FileTooLarge {
    std::string fileName;
    unsigned long long size = 0;
};

// A file that could not be read, written or made, and why.
struct FileProblem {
    std::string* fileName = nullptr;
    int error = 0;  // errno; 0 when unknown
};

// What goes with a request: nothing, a file name (read and written by reqSaveAs), a file
// problem (the read, write and create errors), one of the two search records, the
// cursor's place on the screen (reqReplacePrompt), or the name and size of a file too large
// (reqFileTooLarge).
using EditorRequestArgument = std::variant<std::monostate, std::string*, FileProblem, FindRequestData*,
                                           ReplaceRequestData*, ui::Point, FileTooLarge*>;

// The file name of a request that carries one, directly or in a file problem; empty else.
std::string requestFileName(const EditorRequestArgument& argument);

// Answers in command numbers: 10 OK, 11 cancel, 12 yes, 13 no.
using EditorDialog = std::function<uint16_t(EditorRequest, EditorRequestArgument)>;

// Answers every request with cancel; the slot holds it until the host installs its own.
uint16_t cancelEveryRequest(EditorRequest, EditorRequestArgument);

// The slot and the clipboard editor live in the run's EditorState (editor/editor_state.h).

// Calls the slot, falling back on cancel while it is empty.
uint16_t askEditorDialog(EditorRequest request, EditorRequestArgument argument = {});

}  // namespace editor
