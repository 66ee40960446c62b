/*
 * Puts new views through their validity check and runs dialogs modally, with optional callbacks
 * that fill the dialog before it is shown and read it afterwards.
 */
#include "editorapp/dialog_running.h"

#include "editorapp/mur_message_box.h"
#include "ui/application.h"
#include "ui/desktop.h"

namespace editorapp {

void reportOutOfMemory() { messageBox(outOfMemoryText, {}, mfErrorOK); }

std::unique_ptr<ui::View> validView(std::unique_ptr<ui::View> view) {
    if (!view) {
        reportOutOfMemory();
        return nullptr;
    }
    // Returning none destroys the rejected view, since the parameter owns it.
    if (!view->valid(ui::cmValid)) return nullptr;
    return view;
}

uint16_t execDialogWith(std::unique_ptr<ui::Dialog> dialog, const std::function<void(ui::Dialog&)>& load,
                        const std::function<void(ui::Dialog&)>& store) {
    ui::Application* app = ui::Application::current();
    dialog = validView(std::move(dialog));
    if (!dialog || !app || !app->desktop()) return ui::cmCancel;
    if (load) load(*dialog);
    // The callback reads the fields while the dialog still exists.
    return app->desktop()->execAndDestroy(std::move(dialog), [&store](ui::Dialog& d, uint16_t command) {
        if (command != ui::cmCancel && store) store(d);
    });
}

}  // namespace editorapp
