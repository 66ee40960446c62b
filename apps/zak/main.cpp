// zak: labels and forms for the dot-matrix printer.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "escp/console_fonts.h"
#include "escp/job_files.h"
#include "graphics/presenter_setup.h"
#include "host/printer_port.h"
#include "host/program_path.h"
#include "host/recovery_files.h"
#include "host/write_signals.h"
#include "labelcore/zak_program.h"
#include "terminal/real_terminal.h"

namespace {

// ZAK_PRINTER=pdf:DIR: each job printed as the dot-matrix printer would, into a PDF in DIR.
constexpr int standardError = 2;

// The note pad's text, when open and changed, to its recovery file.
void saveNotePad() {
    host::saveRecoverableTexts();
    host::reportRecoveryFiles("zak", standardError);
}

std::optional<std::string> fileJob(const std::string& directory, std::string_view job) {
    const escp::PrinterFonts* fonts = escp::consolePrinterFonts();
    if (!fonts) return std::nullopt;
    return escp::fileJobAsPdf(directory, job, *fonts);
}

}  // namespace

int main(int, char** argv) {
    host::setProgramName(argv[0]);
    host::ignoreWriteSignals();
    host::setJobRenderer(fileJob);
    term::RealTerminal terminal;
    if (!terminal.ok()) {
        std::fputs("zak: no terminal to run in\n", stderr);
        return 1;
    }
    terminal.setEndingHandler(saveNotePad);
    term::RealTerminal::setCrashHandlers(host::saveRecoverableTexts,
                                         [] { host::reportRecoveryFiles("zak", standardError); });
    graphics::installPicturePresenter(terminal);
    return labelcore::runZak(terminal, terminal.isColour());
}
