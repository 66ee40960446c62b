#pragma once
// The printer command file LX_800.DT: 44 lines that replace the built-in table line by line.
#include <string>

namespace printer {

inline constexpr const char* printerCommandFileName = "LX_800.DT";

// Reads the file into printerCommands(). A missing, unreadable or short file (fewer than
// 44 lines) leaves the table as it is, with no message. Line 0 is the name; line k >= 1
// replaces entry k only when it is a well-formed command line whose codes column holds
// neither "-" nor a blank.
void loadPrinterCommandFile(const std::string& fileName = printerCommandFileName);

// Once at start-up: the built-in table, copied into the active one, then the file.
void initPrinterDriver();

}  // namespace printer
