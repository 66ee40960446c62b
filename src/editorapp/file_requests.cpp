/*
 * Runs the framework's file dialog on a caller's string, which is both the starting text and the
 * result.
 */
#include "editorapp/file_requests.h"

#include <memory>

#include "editorapp/dialog_running.h"
#include "ui/file_dialog.h"

namespace editorapp {

uint16_t execFileDialog(const char* title, FileDialogButton button, uint8_t historyId, std::string& name) {
    const uint16_t options = button == FileDialogButton::load ? ui::fdOpenButton : ui::fdOKButton;
    // Both callbacks hold name by reference, which works because the modal run ends before this
    // function returns.
    return execDialogWith(
        std::make_unique<ui::FileDialog>(fileWildcard, title, fileNameLabel, options, historyId),
        [&name](ui::Dialog& d) { static_cast<ui::FileDialog&>(d).setFileName(name); },
        [&name](ui::Dialog& d) { name = static_cast<ui::FileDialog&>(d).fileName(); });
}

}  // namespace editorapp
