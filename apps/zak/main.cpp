// zak: labels and forms for the dot-matrix printer.
#include <cstdio>

#include "graphics/presenter_setup.h"
#include "host/job_program.h"
#include "host/printer_port.h"
#include "host/program_path.h"
#include "host/recovery_files.h"
#include "host/write_signals.h"
#include "labelcore/zak_program.h"
#include "terminal/real_terminal.h"

namespace {

constexpr int standardError = 2;

// The note pad's text, when open and changed, to its recovery file.
void saveNotePad() {
    host::saveRecoverableTexts();
    host::reportRecoveryFiles("zak", standardError);
}

}  // namespace

int main(int, char** argv) {
    host::setProgramName(argv[0]);
    host::ignoreWriteSignals();
    // ZAK_PRINTER=pdf:DIR: each job printed as the dot-matrix printer would, into a PDF in DIR,
    // by escp2pdf in a process of its own: zak itself loads none of the PDF libraries.
    host::setJobRenderer(host::programJobRenderer({host::programBeside("escp2pdf")}));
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
