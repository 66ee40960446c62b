#include "shell/shell_operations.h"

#include "accessories/mouse_settings_dialog.h"
#include "host/command_interpreter.h"
#include "ui/application.h"

namespace shell {

void dosShell() {
    // Whether the interpreter could be started or not, the screen comes back.
    host::runCommandInterpreter({}, dosShellBanner);
    if (ui::Application* app = ui::Application::current()) app->redrawAll();
}

void openMouseSettings() { accessories::runMouseSettings(); }

// Not served yet: the manual printout waits for the printer port commands, the three
// accessory windows for their own modules.
void printManual() {}
void openAsciiTable() {}
void openCalculator() {}
void openCalendar() {}

}  // namespace shell
