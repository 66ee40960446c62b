#pragma once
// A PDF of printed pages, made whole in memory: one PDF page per printed page at its true
// size, or the pages on cut sheets.
#include <optional>
#include <string>
#include <vector>

#include "escp/glyph_source.h"
#include "escp/page.h"
#include "escp/paper_size.h"

namespace escp {

// The document's bytes; nullopt when there are no pages.
std::optional<std::string> pdfDocument(const std::vector<Page>& pages, const PrinterFonts& fonts,
                                       PaperKind paper = PaperKind::continuous);

}  // namespace escp
