#pragma once
// The printer command table: entry 0 is the printer's name, entries 1-43 are command lines
// "<description, 29 columns>: <codes>" that say which bytes a command sends.
#include <array>
#include <cstddef>
#include <string>

namespace printer {

inline constexpr size_t printerCommandCount = 44;  // entries 0..43
inline constexpr size_t maxEntryLength = 79;

// Columns of a command line, 0-based.
inline constexpr size_t descriptionWidth = 29;
inline constexpr size_t colonColumn = 29;
inline constexpr size_t codesColumn = 31;

using PrinterCommandTable = std::array<std::string, printerCommandCount>;

// Fills a table with the built-in commands (Epson ESC/P).
void buildDefaultPrinterCommands(PrinterCommandTable& table);

// The built-in values, filled at start-up and never changed afterwards.
const PrinterCommandTable& defaultPrinterCommands();
// The active table: everything that is sent is read from here.
PrinterCommandTable& printerCommands();
// Copies all entries of the built-in table into the active one.
void resetPrinterCommands();

}  // namespace printer
