#pragma once
// escp2pdf --list-sheets: the label sheets of the installed database, as a table.
#include <optional>
#include <string>

#include "sheets/sheet_choice.h"

// One line per sheet, least waste first, under a heading; the equivalents named on their
// sheet's line.
std::string sheetTable(const std::vector<sheets::SheetChoice>& choices);
