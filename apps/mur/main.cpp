// mur: a multi-window editor for DOS text files.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editorapp/mur_program.h"
#include "host/program_path.h"
#include "host/program_state.h"
#include "host/recovery_files.h"
#include "host/write_signals.h"
#include "terminal/real_terminal.h"

namespace {

constexpr const char* usageText = "Aufruf: mur [DATEI...]\n"
                                  "Ein Editor für Texte im DOS-Format, jede Datei in einem eigenen Fenster.\n"
                                  "Eine DATEI, die es noch nicht gibt, öffnet ein leeres Fenster dieses Namens.\n"
                                  "\n"
                                  "  --help     diesen Text zeigen\n"
                                  "  --version  die Version zeigen\n"
                                  "\n"
                                  "Tasten: F3 Laden, F2 Sichern, Alt-F2 Schließen, F10 Menü, Alt-X Beenden.\n";

}  // namespace

// Arguments are answered in their order, before the terminal is touched: "mur a.txt --help" prints
// the help and opens nothing, while an unknown option that comes first ends with status 2.
int main(int argc, char** argv) {
    host::ProgramRun programRun;
    host::setProgramName(argv[0]);
    std::vector<std::string> files;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!optionsEnd && std::strcmp(arg, "--") == 0) {
            optionsEnd = true;
        } else if (!optionsEnd && std::strcmp(arg, "--help") == 0) {
            std::fputs(usageText, stdout);
            return 0;
        } else if (!optionsEnd && std::strcmp(arg, "--version") == 0) {
            std::printf("mur %s\n", editorapp::murVersion);
            return 0;
        } else if (!optionsEnd && arg[0] == '-' && arg[1] != '\0') {
            std::fprintf(stderr, "mur: unbekannte Option %s (mur --help zeigt die Aufrufe)\n", arg);
            return 2;
        } else {
            // mur's file names are the host's bytes, whatever they are.
            files.emplace_back(arg);
        }
    }
    host::ignoreWriteSignals();
    term::RealTerminal terminal;
    if (!terminal.ok()) {
        std::fputs("mur: kein Terminal, in dem mur laufen kann\n", stderr);
        return 1;
    }
    // No signal that ends the program may lose a text being edited, a window's or a note pad's.
    constexpr int standardError = 2;
    // Installed once the terminal is known to work and before runMur() opens a text, so no editing
    // goes on without them. The lambdas can do without a capture because standardError is a
    // constant expression.
    terminal.setEndingHandler([] { host::saveAndReportRecoverableTexts("mur", standardError); });
    // A crash gets saving and reporting as two separate functions, where the ending handler above
    // does both in one call.
    term::RealTerminal::setCrashHandlers(host::saveRecoverableTexts,
                                         [] { host::reportRecoveryFiles("mur", standardError); });
    return editorapp::runMur(terminal, terminal.isColour(), files);
}
