/*
 * Runs finished pages through a SheetFeeder into a PdfWriter that collects the document in a
 * string.
 */
#include "escp/pdf_document.h"

#include "escp/byte_sink.h"
#include "escp/pdf_writer.h"

namespace escp {

std::optional<std::string> pdfDocument(const std::vector<Page>& pages, const PrinterFonts& fonts, PaperKind paper) {
    StringSink bytes;
    PdfWriter writer(bytes, fonts);
    SheetFeeder feeder(paper, writer);
    // The feeder takes its page by move, so it gets a copy.
    for (const Page& page : pages) feeder.page(Page(page));
    feeder.finish();
    // Covers failures of earlier sheets too, as the writer remembers them.
    if (!writer.finish()) return std::nullopt;
    return std::move(bytes.text);
}

}  // namespace escp
