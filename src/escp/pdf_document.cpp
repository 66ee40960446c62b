/*
 * Draws the pages one after another on a cairo PDF surface whose output is collected in a string
 * through a callback. A single painter serves all pages, so a character shape drawn for one is
 * reused on the others.
 */
#include "escp/pdf_document.h"

#include <cairo-pdf.h>

#include "escp/page_painter.h"

namespace escp {
namespace {

// 2160 / 72 = 30 units to a point: paper 17280 units wide gives a PDF page of 576 points.
constexpr double unitsPerPoint = unitsPerInch / 72.0;

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

double points(Units u) { return u / unitsPerPoint; }

}  // namespace

std::optional<std::string> pdfDocument(const std::vector<Page>& pages, const PrinterFonts& fonts) {
    if (pages.empty()) return std::nullopt;
    std::string bytes;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(appendBytes, &bytes, points(pages[0].width), points(pages[0].height));
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "escp2pdf");
    cairo_t* cr = cairo_create(surface);
    bool ok = true;
    {
        PagePainter painter(fonts);
        for (const Page& page : pages) {
            // The size has to be set before anything is drawn on the page it is meant for.
            cairo_pdf_surface_set_size(surface, points(page.width), points(page.height));
            cairo_save(cr);
            cairo_scale(cr, 1 / unitsPerPoint, 1 / unitsPerPoint);
            painter.paint(cr, page);
            cairo_restore(cr);
            cairo_show_page(cr);
        }
        ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
        // Finishing writes the rest of the document through appendBytes, so bytes is complete only
        // after this, and the surface status is read again below to catch a failure here.
        cairo_surface_finish(surface);
    }
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) return std::nullopt;
    return bytes;
}

}  // namespace escp
