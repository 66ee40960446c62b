/*
 * Takes the Tab character away from the file editor to move the dialog's focus, and lets every
 * command but cmValid pass its validity check.
 */
#include "shell/dialog_editor.h"

#include "ui/commands.h"
#include "ui/group.h"

namespace shell {
namespace {
constexpr uint8_t tabCharacter = 9;
}

DialogEditor::DialogEditor(const ui::Rect& bounds, ui::ScrollBar* hBar, ui::ScrollBar* vBar,
                           editor::PositionIndicator* ind, const std::string& name)
    : editor::FileEditorView(bounds, hBar, vBar, ind, name) {
    setOptions(ui::ofFramed | ui::ofFirstClick, true);
}

void DialogEditor::handleEvent(ui::Event& event) {
    // Only the plain character 9: Shift-Tab carries none and stays the editor's.
    if (event.what == ui::evKeyDown && event.keyDown.charCode == tabCharacter) {
        // Even without an owner the event is cleared, so the base editor never sees this Tab.
        if (owner()) owner()->selectNext(false);
        clearEvent(event);
        return;
    }
    editor::FileEditorView::handleEvent(event);
}

bool DialogEditor::valid(uint16_t command) { return command == ui::cmValid ? isValid() : true; }

}  // namespace shell
