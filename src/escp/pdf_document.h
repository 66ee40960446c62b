#pragma once
// A PDF of printed pages: one PDF page per printed page, at its true size.
#include <optional>
#include <string>
#include <vector>

#include "escp/glyph_source.h"
#include "escp/page.h"

namespace escp {

// The document's bytes; nullopt when cairo could not make it (or there are no pages).
std::optional<std::string> pdfDocument(const std::vector<Page>& pages, const PrinterFonts& fonts);

}  // namespace escp
