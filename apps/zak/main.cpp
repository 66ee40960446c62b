// zak: labels and forms for the dot-matrix printer.
#include <cstdio>
#include <cstring>
#include <optional>

#include "graphics/presenter_setup.h"
#include "host/job_program.h"
#include "host/printer_port.h"
#include "host/program_path.h"
#include "host/program_state.h"
#include "host/recovery_files.h"
#include "host/write_signals.h"
#include "labelcore/zak_program.h"
#include "printer/sheet_port.h"
#include "terminal/real_terminal.h"

namespace {

constexpr int exitUsage = 2;

constexpr const char* usageLine = "Aufruf: zak [--help | --version]\n";

constexpr const char* helpText = "Aufruf: zak [--help | --version]\n"
                                 "Druckt Etiketten, Hüllen und kleine Formulare auf einem ESC/P-Nadeldrucker,\n"
                                 "ohne Nadeldrucker über escp2pdf in PDF-Dateien: mit Menüs, Masken und Hilfe\n"
                                 "(F1) in einem Terminal von mindestens 80 x 25 Zeichen.\n"
                                 "\n"
                                 "  --help     diesen Text zeigen\n"
                                 "  --version  die Version zeigen\n"
                                 "\n"
                                 "Umgebungsvariablen:\n"
                                 "  ZAK_PRINTER          wohin gedruckt wird: Datei, Gerät, |Befehl, pdf:ORDNER,\n"
                                 "                       sheet:ORDNER (jede Kopie auf ein Etikett eines Bogens)\n"
                                 "  ZAK_SHEET            der Etikettenbogen für sheet:, z. B. \"Zweckform 3475\"\n"
                                 "  ZAK_SHEET_START      das Etikett, auf dem der erste Druck beginnt (sonst das\n"
                                 "                       nächste freie)\n"
                                 "  ZAK_PRINTER_TIMEOUT  Sekunden ohne angenommenes Byte bis zur Frage (30)\n"
                                 "  ZAK_PAPER            Papier für pdf:ORDNER: continuous, a4, letter\n"
                                 "  ZAK_DEBUG_LOG        Datei, an die zak den Grund jedes Fehlers anhängt\n"
                                 "  ZAK_GRAPHICS         die Vorschau: sixel, kitty, blocks, halves, sextants\n"
                                 "  ZAK_DRIVE_A ... ZAK_DRIVE_Z  das Verzeichnis des Laufwerks A: ... Z:\n"
                                 "  HOME                 Laufwerk C:, wenn ZAK_DRIVE_C fehlt\n"
                                 "  COMSPEC              der Befehlsinterpreter der Dos Shell\n"
                                 "  SHELL                der Befehlsinterpreter ohne COMSPEC (sonst /bin/sh)\n"
                                 "  TERM                 der Terminaltyp\n"
                                 "  COLORTERM            truecolor oder 24bit: genaue Farben\n"
                                 "  NO_COLOR             gesetzt und nicht leer: ohne Farben\n"
                                 "  TMUX, STY            gesetzt: zak läuft in tmux bzw. GNU screen\n"
                                 "\n"
                                 "Mehr in \"man zak\" und im Handbuch (Menü Option, \"Handbuch\").\n";

// zak takes no operands: --help and --version answer and end, anything else is refused.
std::optional<int> answerCommandLine(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(helpText, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("zak %s\n", labelcore::zakVersion);
        return 0;
    }
    // The first argument zak cannot take: an option it does not know, or anything beside one.
    const bool known = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0;
    const char* wrong = known ? argv[2] : argv[1];
    const bool option = wrong[0] == '-' && wrong[1] != '\0' && !known;
    std::fprintf(stderr, "zak: %s '%s'\n%s(zak --help zeigt mehr)\n",
                 option ? "unbekannte Option" : "unerwartetes Argument", wrong, usageLine);
    return exitUsage;
}

constexpr int standardError = 2;

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = answerCommandLine(argc, argv)) return *answered;
    host::ProgramRun programRun;
    host::setProgramName(argv[0]);
    // ZAK_PRINTER=sheet:DIR: each copy on the next free label of the sheet ZAK_SHEET names.
    // A part of the run made before its printer port, so that it outlives a job left there.
    auto& sheets = programRun.state().part<std::optional<printer::SheetSession>>();
    sheets.emplace(printer::sheetSettingsFromEnvironment());
    host::ignoreWriteSignals();
    // ZAK_PRINTER=pdf:DIR: each job printed as the dot-matrix printer would, into a PDF in DIR,
    // by escp2pdf in a process of its own: zak itself loads none of the PDF libraries.
    // ZAK_PAPER: continuous paper, or A4 or Letter sheets with the print at the top left.
    host::setJobRenderer(
        host::programJobRenderer({host::programBeside("escp2pdf"), "--paper", host::printerPaperFromEnvironment()}));
    host::addTargetKind(sheets->kind());
    term::RealTerminal terminal;
    if (!terminal.ok()) {
        std::fputs("zak: kein Terminal, in dem zak laufen kann\n", stderr);
        return 1;
    }
    // The note pad's text, when open and changed, to its recovery file.
    terminal.setEndingHandler([] { host::saveAndReportRecoverableTexts("zak", standardError); });
    term::RealTerminal::setCrashHandlers(host::saveRecoverableTexts,
                                         [] { host::reportRecoveryFiles("zak", standardError); });
    graphics::installPicturePresenter(terminal);
    return labelcore::runZak(terminal, terminal.isColour());
}
