#pragma once
// A file editor that lives inside a dialog: Tab moves on to the dialog's next control, and
// the dialog around it, not the editor, decides whether the text is saved.
#include <string>

#include "editor/file_editor_view.h"

namespace shell {

class DialogEditor : public editor::FileEditorView {
public:
    DialogEditor(const ui::Rect& bounds, ui::ScrollBar* horizontalBar, ui::ScrollBar* verticalBar,
                 editor::PositionIndicator* indicator, const std::string& name);

    void handleEvent(ui::Event& event) override;
    // Usable when the file was read; never asks about changes before closing.
    bool valid(uint16_t command) override;
};

}  // namespace shell
