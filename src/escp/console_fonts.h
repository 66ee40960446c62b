#pragma once
// The printer's characters from the Linux console fonts: the 8x16 CP437 font for draft, the
// 16x32 one for letter quality (the 8x16 one again where that size is missing).
#include "escp/glyph_source.h"

namespace escp {

// Loaded on first use and kept; nullptr when no console font is installed.
const PrinterFonts* consolePrinterFonts();

}  // namespace escp
