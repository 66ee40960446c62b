#include "shell/shell_operations.h"

#include <optional>
#include <string>
#include <string_view>

#include "accessories/accessory_windows.h"
#include "accessories/mouse_settings_dialog.h"
#include "accessories/palette_chooser.h"
#include "host/command_interpreter.h"
#include "host/host_file.h"
#include "printer/print_job.h"
#include "printer/printer_driver.h"
#include "shell/application_palettes.h"
#include "shell/help_file_location.h"
#include "shell/message_boxes.h"
#include "ui/application.h"

namespace shell {

namespace {

ui::Desktop* desktopNow() {
    ui::Application* app = ui::Application::current();
    return app ? app->desktop() : nullptr;
}

}  // namespace

void runDosShell(std::string_view banner) {
    // Whether the interpreter could be started or not, the screen comes back.
    host::runCommandInterpreter({}, std::string(banner));
    if (ui::Application* app = ui::Application::current()) app->redrawAll();
}

void dosShell() { runDosShell(dosShellBanner); }

void choosePalette() {
    accessories::runPaletteChooser(paletteIndex);
    // Redrawn also after a cancel: every view in the set now in use.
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

std::string locateManual() { return locateShippedFile(manualFileName); }

void printManual() {
    showWaitBox(manualWaitText, manualWaitTitle);
    const std::string path = locateManual();
    const std::optional<std::string> manual = path.empty() ? std::nullopt : host::readHostFile(path);
    if (!manual) return;  // gone since the command looked for it: nothing printed
    // Inside the job of the printer check when there is one, else a job of its own.
    const bool ownJob = !printer::printJobHealthy();
    if (ownJob && !printer::beginPrintJob(false)) return;
    constexpr size_t chunk = 4096;
    for (size_t at = 0; at < manual->size(); at += chunk) {
        if (!printer::printJobHealthy()) break;
        printer::printText(std::string_view(*manual).substr(at, chunk));
    }
    if (ownJob) printer::endPrintJob();
}

}  // namespace shell
