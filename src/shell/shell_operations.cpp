#include "shell/shell_operations.h"

#include <optional>
#include <string>
#include <string_view>

#include "accessories/accessory_windows.h"
#include "accessories/mouse_settings_dialog.h"
#include "accessories/palette_chooser.h"
#include "host/command_interpreter.h"
#include "host/host_file.h"
#include "host/printer_port.h"
#include "printer/print_job.h"
#include "printer/printer_driver.h"
#include "shell/application_palettes.h"
#include "shell/help_file_location.h"
#include "shell/message_boxes.h"
#include "shell/shell_state.h"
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
    accessories::runPaletteChooser(shellState().paletteIndex);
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

namespace {

// The wait box, then the manual's text; none when it is gone since the command looked for
// it (nothing is printed then).
std::optional<std::string> manualToPrint() {
    showWaitBox(manualWaitText, manualWaitTitle);
    const std::string path = locateManual();
    return path.empty() ? std::nullopt : host::readHostFile(path);
}

void printInChunks(printer::PrintJob& job, std::string_view text) {
    constexpr size_t chunk = 4096;
    for (size_t at = 0; at < text.size(); at += chunk) {
        if (!job.healthy()) break;
        printer::printText(job, text.substr(at, chunk));
    }
}

}  // namespace

void printManual(printer::PrintJob& job) {
    if (const std::optional<std::string> manual = manualToPrint()) printInChunks(job, *manual);
}

void printManual() {
    const std::optional<std::string> manual = manualToPrint();
    if (!manual) return;
    printer::PrintJob job(host::printerPort());
    if (!job.begin(false)) return;
    printInChunks(job, *manual);
    job.end();
}

}  // namespace shell
