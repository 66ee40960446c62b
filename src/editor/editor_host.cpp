/*
 * Holds the request slot and the clipboard pointer shared by all editors, starting as cancel and
 * null until the host sets them.
 */
#include "editor/editor_host.h"

#include "ui/commands.h"

namespace editor {

uint16_t cancelEveryRequest(EditorRequest, EditorRequestArgument) { return ui::cmCancel; }

EditorDialog editorDialog = cancelEveryRequest;
EditorView* clipboardEditor = nullptr;

uint16_t askEditorDialog(EditorRequest request, EditorRequestArgument argument) {
    if (!editorDialog) return ui::cmCancel;
    return editorDialog(request, argument);
}

}  // namespace editor
