// zak: labels and forms for the dot-matrix printer.
#include <cstdio>

#include "host/program_path.h"
#include "host/write_signals.h"
#include "labelcore/zak_program.h"
#include "terminal/real_terminal.h"

int main(int, char** argv) {
    host::setProgramName(argv[0]);
    host::ignoreWriteSignals();
    term::RealTerminal terminal;
    if (!terminal.ok()) {
        std::fputs("zak: no terminal to run in\n", stderr);
        return 1;
    }
    return labelcore::runZak(terminal, terminal.isColour());
}
