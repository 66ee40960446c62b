#include "editorapp/file_requests.h"

#include <memory>

#include "editor/editor_host.h"
#include "editorapp/dialog_running.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/history.h"
#include "ui/input_line.h"
#include "ui/label.h"

namespace editorapp {

namespace {

// A name line with its history and the two buttons.
class NameDialog : public ui::Dialog {
public:
    NameDialog(const char* dialogTitle, FileDialogButton button, uint8_t historyId)
        : ui::Dialog(ui::Rect(0, 0, 52, 8), dialogTitle) {
        setOptions(ui::ofCentered, true);
        line = &insert(std::make_unique<ui::InputLine>(ui::Rect(3, 2, 45, 3), editor::maxFileNameLength));
        insert(std::make_unique<ui::Label>(ui::Rect(2, 1, 9, 2), fileNameLabel, line));
        insert(std::make_unique<ui::History>(ui::Rect(45, 2, 48, 3), line, historyId));
        insert(std::make_unique<ui::Button>(ui::Rect(15, 5, 25, 7), button == FileDialogButton::load ? "~L~aden" : "O~K~",
                                            ui::cmOK, ui::bfDefault));
        insert(std::make_unique<ui::Button>(ui::Rect(27, 5, 37, 7), "Abbruch", ui::cmCancel, ui::bfNormal));
        setCurrent(line);
    }
    void setData(const std::string& name) { line->setText(name); }
    void getData(std::string& name) const { name = line->text(); }

    ui::InputLine* line;
};

}  // namespace

uint16_t execFileDialog(const char* title, FileDialogButton button, uint8_t historyId, std::string& name) {
    return execDialog(std::make_unique<NameDialog>(title, button, historyId), &name);
}

}  // namespace editorapp
