#include "shell/shell_operations.h"

#include "accessories/accessory_windows.h"
#include "accessories/mouse_settings_dialog.h"
#include "host/command_interpreter.h"
#include "ui/application.h"

namespace shell {

namespace {

ui::Desktop* desktopNow() {
    ui::Application* app = ui::Application::current();
    return app ? app->desktop() : nullptr;
}

}  // namespace

void dosShell() {
    // Whether the interpreter could be started or not, the screen comes back.
    host::runCommandInterpreter({}, dosShellBanner);
    if (ui::Application* app = ui::Application::current()) app->redrawAll();
}

void openMouseSettings() { accessories::runMouseSettings(); }

// Each puts its window on the desktop and returns without waiting.
void openAsciiTable() {
    if (ui::Desktop* d = desktopNow()) accessories::openAsciiTable(*d);
}
void openCalculator() {
    if (ui::Desktop* d = desktopNow()) accessories::openCalculator(*d);
}
void openCalendar() {
    if (ui::Desktop* d = desktopNow()) accessories::openCalendar(*d);
}

// Not served yet: the manual printout waits for the printer check and the printer port.
void printManual() {}

}  // namespace shell
