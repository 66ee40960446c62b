/*
 * Turns a table of German descriptions and decimal code lists into the fixed-column text lines
 * that commandBytes later parses. The built-in lines are made once and kept constant, while the
 * active table belongs to the program state and starts as a copy of them. The command file and
 * resetPrinterCommands write to that copy, so a reset can bring back the built-in lines.
 */
#include "printer/printer_command_table.h"

#include <string_view>

#include "host/program_state.h"
#include "text/cp437_literal.h"

namespace printer {
namespace {

using namespace cp437::literals;

struct BuiltInCommand {
    std::string_view description;  // CP437
    std::string_view codes;
};

// Entry k of the table is row k-1.
constexpr BuiltInCommand builtInCommands[] = {
    {"Drucker normieren", "27 64"},
    {"Papierenderkennung ein", "27 57"},
    {"Papierenderkennung aus", "27 56"},
    {"Seitenvorschub", "12"},
    {"Perforation überspr. aus"_cp, "27 79"},
    {"Perforation n Zeilen überspr."_cp, "27 78 n"},
    {"Normalschrift ein", "27 80"},
    {"Eliteschrift ein", "27 77"},
    {"Eliteschrift aus", "27 80"},
    {"Gedehnte Schrift ein", "27 87 1"},
    {"Gedehnte Schrift aus", "27 87 0"},
    {"Kleinschrift ein", "15"},
    {"Kleinschrift aus", "18"},
    {"Fettdruck ein", "27 69"},
    {"Fettdruck aus", "27 70"},
    {"Doppeldruck ein", "27 71"},
    {"Doppeldruck aus", "27 72"},
    {"Italic ein", "27 52"},
    {"Italic aus", "27 53"},
    {"Druckrichtung unidirektional", "27 85 1"},
    {"Druckrichtung bidirektional", "27 85 0"},
    {"Linker Rand auf Grad n", "27 108 n"},
    {"Rechter Rand auf Grad n", "27 81 n"},
    {"Zeilenabstand auf n/72 Zoll", "27 65 n"},
    {"Formularlänge auf n Zeilen"_cp, "27 67 n"},
    {"Formularlänge auf n Zoll"_cp, "27 67 0 n"},
    {"Langsamdruck ein", "27 115 1"},
    {"Langsamdruck aus", "27 115 0"},
    {"Zeichensatz USA", "27 82 0"},
    {"Zeichensatz France", "27 82 1"},
    {"Zeichensatz Germany", "27 82 2"},
    {"Zeichensatz England", "27 82 3"},
    {"Zeichensatz Sweden", "27 82 5"},
    {"Zeichensatz Italy", "27 82 6"},
    {"Zeichensatz Spain", "27 82 7"},
    {"Unterstreichen ein", "27 45 1"},
    {"Unterstreichen aus", "27 45 0"},
    {"Schönschrift (LQ) ein"_cp, "27 120 1"},
    {"Schönschrift (LQ) aus"_cp, "27 120 0"},
    {"Hochstellung ein", "27 83 0"},
    {"Hochstellung aus", "27 84"},
    {"Tiefstellung ein", "27 83 1"},
    {"Tiefstellung aus", "27 84"},
};
// Keeps row k-1 valid for every k from 1 to 43; a row added or lost here would shift or overrun
// the command numbers.
static_assert(std::size(builtInCommands) == printerCommandCount - 1);

// Padding counts bytes, which are columns only because the descriptions are CP437: "Perforation n
// Zeilen überspr." fills exactly 29. A longer description would be cut. "Seitenvorschub" gets 15
// blanks, then ": ", so its "12" starts at column 31, where the codes are looked for.
std::string commandLine(const BuiltInCommand& command) {
    std::string line(command.description);
    line.resize(descriptionWidth, ' ');
    line += ": ";
    line += command.codes;
    return line;
}

}  // namespace

void buildDefaultPrinterCommands(PrinterCommandTable& table) {
    table[0] = "Epson RX 80";
    for (size_t k = 1; k < printerCommandCount; ++k) table[k] = commandLine(builtInCommands[k - 1]);
}

const PrinterCommandTable& defaultPrinterCommands() {
    // Built on the first call, so it is ready for whichever caller comes first, including the
    // active table's initialiser.
    static const PrinterCommandTable table = [] {
        PrinterCommandTable built;
        buildDefaultPrinterCommands(built);
        return built;
    }();
    return table;
}

namespace {

// Starts as the built-in table, so commands go out even before initPrinterDriver runs.
struct CommandTable {
    PrinterCommandTable table = defaultPrinterCommands();
};

}  // namespace

PrinterCommandTable& printerCommands() { return host::programState().part<CommandTable>().table; }

// Assigns entry by entry into the existing array, so references from printerCommands() stay valid
// but see the new text.
void resetPrinterCommands() { printerCommands() = defaultPrinterCommands(); }

}  // namespace printer
