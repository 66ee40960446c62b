/*
 * Connects the editor with the program around it: requests go through the dialog function in the
 * run's shared EditorState, and its answer comes back as a command number.
 */
#include "editor/editor_host.h"

#include "editor/editor_state.h"
#include "host/program_state.h"
#include "ui/commands.h"

namespace editor {

uint16_t cancelEveryRequest(EditorRequest, EditorRequestArgument) { return ui::cmCancel; }

EditorState& editorState() { return host::programState().part<EditorState>(); }

std::string requestFileName(const EditorRequestArgument& argument) {
    if (auto* name = std::get_if<std::string*>(&argument); name && *name) return **name;
    if (auto* problem = std::get_if<FileProblem>(&argument); problem && problem->fileName) return *problem->fileName;
    return {};
}

uint16_t askEditorDialog(EditorRequest request, EditorRequestArgument argument) {
    // Calling an empty std::function would throw, so an empty slot counts as cancel.
    if (!editorState().editorDialog) return ui::cmCancel;
    return editorState().editorDialog(request, argument);
}

}  // namespace editor
