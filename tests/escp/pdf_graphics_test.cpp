// Bit-image graphics in the PDF: an image mask per band, each needle's dot where the printer
// strikes it, as poppler renders the document.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "escp/console_fonts.h"
#include "escp/interpreter.h"
#include "escp/pdf_document.h"
#include "escp/pdf_tools.h"

namespace {

using namespace std::string_literals;

struct Grey {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    bool inked(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && pixels[size_t(y) * size_t(width) + size_t(x)] < 128;
    }
};

// A binary PGM as pdftoppm writes it.
Grey readPgm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Grey g;
    in >> magic >> g.width >> g.height >> maxValue;
    in.get();
    g.pixels.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (magic != "P5" || g.pixels.size() != size_t(g.width) * size_t(g.height)) return {};
    return g;
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(PdfGraphics, EachBandIsAnImageMaskWithTheDotsWhereTheNeedlesStrike) {
    if (!pdftest::installed("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    const escp::PrinterFonts* fonts = escp::consolePrinterFonts();
    ASSERT_NE(fonts, nullptr);
    // Columns of needles, the top needle the highest bit; three bands one below the other
    // (8 dots of 1/72 inch are 24/216 inch).
    const std::vector<uint8_t> columns = {0xFF, 0x00, 0xAA, 0x55, 0x81, 0x18, 0xF0, 0x0F, 0x01, 0x80};
    struct Band {
        const char* name;
        std::string code;
        int pitch;  // units of 1/2160 inch between columns
        int dot;    // width of a dot
    } bands[] = {
        {"ESC K, 60 dpi", "\x1bK", 36, 30},
        {"ESC L, 120 dpi", "\x1bL", 18, 18},
        {"ESC * 6, 90 dpi", "\x1b*\x06", 24, 24},
    };
    std::string job = "\x1b@";
    for (const Band& b : bands) {
        job += b.code + char(columns.size()) + "\x00"s;
        for (uint8_t c : columns) job += char(c);
        job += "\r\x1bJ\x18";
    }
    const escp::PrintedJob printed = escp::interpretJob(job);
    ASSERT_EQ(printed.pages.size(), 1u);
    const std::string pdf = escp::pdfDocument(printed.pages, *fonts).value_or("");
    EXPECT_EQ(count(pdf, "/ImageMask true"), 3u);

    char pattern[] = "/tmp/pdf_graphics_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    pdftest::writeFile(dir + "/g.pdf", pdf);
    // 360 dpi: a unit is 1/6 pixel.
    const pdftest::Run render =
        pdftest::run("pdftoppm -r 360 -gray -aa no -aaVector no -singlefile " + dir + "/g.pdf " + dir + "/g");
    const Grey page = readPgm(dir + "/g.pgm");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(render.status, 0) << render.output;
    ASSERT_EQ(page.width, 8 * 360);
    for (size_t band = 0; band < std::size(bands); ++band) {
        SCOPED_TRACE(bands[band].name);
        const double top = band * 240.0;  // units
        for (size_t i = 0; i < columns.size(); ++i)
            for (int needle = 0; needle < 8; ++needle) {
                const bool struck = (columns[i] >> (7 - needle)) & 1;
                const int x = int((i * bands[band].pitch + bands[band].dot / 2.0) / 6);
                const int y = int((top + needle * 30 + 15) / 6);
                EXPECT_EQ(page.inked(x, y), struck) << "column " << i << ", needle " << needle;
            }
        // Between a dot and the next column's the paper stays white where the pitch is wider.
        if (bands[band].pitch > bands[band].dot) {
            EXPECT_FALSE(page.inked(int((bands[band].pitch - 2) / 6.0), int((top + 15) / 6)));
        }
    }
}

}  // namespace
