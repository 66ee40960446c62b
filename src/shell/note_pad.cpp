/*
 * Builds a modal dialog around a file editor and runs it until the text is saved or given up.
 * editNotePad takes both the dialog and a pointer to its editor from makeNotePad, then alternates
 * between running and saving. The pointer is usable only while the dialog lives.
 */
#include "shell/note_pad.h"

#include <array>

#include "shell/dialog_editor.h"
#include "shell/message_boxes.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/scroll_bar.h"

namespace shell {
namespace {

const ui::Rect padBounds(0, 0, 78, 20);
// Starts at column 75, where the editor's exclusive right edge ends, and spans the same rows 2 to
// 14.
const ui::Rect barBounds(75, 2, 76, 15);
const ui::Rect editorBounds(2, 2, 75, 15);

struct PadButton {
    const char* title;
    ui::Rect bounds;
    uint16_t command;
};

// Neither is the default: Enter belongs to the editor.
const std::array<PadButton, 2> padButtons{{
    {"~S~ichern", ui::Rect(5, 17, 18, 19), ui::cmOK},
    {"~A~bbruch", ui::Rect(20, 17, 33, 19), ui::cmCancel},
}};

}  // namespace

std::unique_ptr<ui::Dialog> makeNotePad(const std::string& fileName, const std::string& title, DialogEditor** editor) {
    auto d = std::make_unique<ui::Dialog>(padBounds, title);
    d->setOptions(ui::ofCentered, true);
    auto& bar = d->insert(std::make_unique<ui::ScrollBar>(barBounds));
    auto& pad = d->insert(std::make_unique<DialogEditor>(editorBounds, nullptr, &bar, nullptr, fileName));
    for (const PadButton& b : padButtons)
        d->insert(std::make_unique<ui::Button>(b.bounds, b.title, b.command, ui::bfNormal));
    pad.select();
    if (editor) *editor = &pad;
    return d;
}

void editNotePad(const std::string& fileName, const std::string& title) {
    ui::Application* app = ui::Application::current();
    if (!app || !app->desktop()) return;
    DialogEditor* pad = nullptr;
    auto built = makeNotePad(fileName, title, &pad);
    // Editing an unread file empty would overwrite it on the next save.
    if (!pad->isValid()) return;
    ui::Desktop& desktop = *app->desktop();
    // The desktop owns the dialog from here; on the earlier returns the unique_ptr frees it.
    ui::Dialog& dialog = desktop.insert(std::move(built));
    for (;;) {
        // cmOK skips the question. After a refusal nothing is saved; a failed save runs the same
        // dialog again.
        const bool wanted = desktop.execView(&dialog) == ui::cmOK || askYesNo(notePadSaveQuestion, title);
        if (!wanted || pad->save()) break;
    }
    desktop.destroy(&dialog);
}

}  // namespace shell
