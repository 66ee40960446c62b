// zak's own jobs printed: nothing unknown in them, frames at the sizes the printer's pitch and
// line spacing give them, frame lines unbroken, bar codes a scanner reads.
#include "escp/zak_jobs.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "escp/console_fonts.h"
#include "escp/interpreter.h"
#include "escp/page_image.h"
#include "escp/pdf_document.h"
#include "escp/pdf_tools.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

constexpr int dpi = 300;
constexpr double pica = dpi / 10.0;  // pixels per character
constexpr double condensed = dpi * 7 / 120.0;
constexpr double line = dpi / 6.0;  // pixels per line at the default spacing
constexpr double dot = dpi / 72.0;

class PrintedZakJobs : public zakjobs::ZakJobs {
protected:
    void SetUp() override {
        ZakJobs::SetUp();
        fonts = escp::consolePrinterFonts();
        ASSERT_NE(fonts, nullptr) << "console fonts (console-setup-linux) are missing";
    }

    // The first page of a job that must print without a fault.
    std::unique_ptr<escp::PageImage> firstPage(const std::string& bytes) {
        escp::PrintedJob printed = escp::interpretJob(bytes);
        EXPECT_EQ(printed.unknownCodes + printed.truncatedCodes, 0);
        if (printed.pages.empty()) return nullptr;
        auto image = std::make_unique<escp::PageImage>(printed.pages[0], *fonts, dpi);
        EXPECT_TRUE(image->ok());
        return image;
    }

    const escp::PrinterFonts* fonts = nullptr;
};

// The first inked pixel scanning right along row y inside the cell [left, left + width).
std::optional<int> firstInkRight(const escp::PageImage& p, int y, double left, double width) {
    for (int x = int(left); x < int(left + width); ++x)
        if (p.inked(x, y)) return x;
    return std::nullopt;
}

// The first inked pixel scanning down column x inside the line [top, top + height).
std::optional<int> firstInkDown(const escp::PageImage& p, int x, double top, double height) {
    for (int y = int(top); y < int(top + height); ++y)
        if (p.inked(x, y)) return y;
    return std::nullopt;
}

// The middle of the stroke a vertical frame character draws in column `col` of line `row`.
std::optional<int> strokeColumn(const escp::PageImage& p, int col, int row, double pitch) {
    const int y = int((row + 0.5) * line);
    std::optional<int> from = firstInkRight(p, y, col * pitch, pitch);
    if (!from) return std::nullopt;
    int to = *from;
    while (p.inked(to + 1, y)) ++to;
    return (*from + to) / 2;
}

// Rows of column x not inked from the middle of line `first` to the middle of line `last`,
// where the corners turn; half a dot short of each, where a corner's stroke may end.
int gapsDown(const escp::PageImage& p, int x, int first, int last) {
    int gaps = 0;
    for (int y = int((first + 0.5) * line + dot / 2); y <= int((last + 0.5) * line - dot / 2); ++y)
        if (!p.inked(x, y)) ++gaps;
    return gaps;
}

TEST_F(PrintedZakJobs, EveryKindAndStylePrintsWithoutAnUnknownCode) {
    const auto jobs = everyKind();
    ASSERT_GE(jobs.size(), 60u);
    for (const auto& j : jobs) {
        escp::PrintedJob printed = escp::interpretJob(j.bytes);
        EXPECT_EQ(printed.unknownCodes, 0) << j.name;
        EXPECT_EQ(printed.truncatedCodes, 0) << j.name;
        ASSERT_FALSE(printed.pages.empty()) << j.name;
        EXPECT_FALSE(printed.pages[0].text.empty()) << j.name;
        std::optional<std::string> pdf = escp::pdfDocument(printed.pages, *fonts);
        ASSERT_TRUE(pdf) << j.name;
        EXPECT_EQ(pdf->rfind("%PDF-", 0), 0u) << j.name;
    }
}

TEST_F(PrintedZakJobs, DiskLabelFrameIsItsCharactersAtPicaAndItsLinesAtASixthOfAnInch) {
    // "Normal": pica, draft. 28 characters and 14 lines, the label gap after them.
    auto page = firstPage(diskLabel35(3));
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->height(), 14 * line, 1);  // a single label ends with its last line

    // The same frame character in the first and the last column of line 8 ...
    const int y = int(7.5 * line);
    auto left = firstInkRight(*page, y, 0, pica);
    auto right = firstInkRight(*page, y, 27 * pica, pica);
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(*right - *left, 27 * pica, dot);
    // ... and the same double line in the first and the last line.
    auto top = firstInkDown(*page, int(5.5 * pica), 0.0, line);
    auto bottom = firstInkDown(*page, int(5.5 * pica), 13 * line, line);
    ASSERT_TRUE(top && bottom);
    EXPECT_NEAR(*bottom - *top, 13 * line, dot);
}

TEST_F(PrintedZakJobs, CondensedFrameIsSeventeenCharactersPerInch) {
    auto frameWidth = [&](records::Choice style, double pitch) -> double {
        records::DiskLabel525Data d;
        d.styleSize = style;
        double copies = 1;
        auto page = firstPage(printedJob([&] { labels::printDiskLabel525(job, d, copies); }));
        if (!page) return 0;
        const int y = int(3.5 * line);  // "║", the name, " ║"
        auto left = firstInkRight(*page, y, 0, pitch);
        auto right = firstInkRight(*page, y, 27 * pitch, pitch);
        return left && right ? *right - *left : 0;
    };
    const double normal = frameWidth(3, pica);
    const double small = frameWidth(4, condensed);
    EXPECT_NEAR(normal, 27 * pica, dot);
    EXPECT_NEAR(small, 27 * condensed, dot);
    ASSERT_GT(small, 0);
    EXPECT_NEAR(normal / small, 120.0 / 70.0, 0.02);
}

TEST_F(PrintedZakJobs, LineSpacingCodesAndDoubleWidthOnThePage) {
    struct Case {
        const char* name;
        std::string spacing;
        double pixels;  // between two lines
    } cases[] = {
        // clang-format off
        {"ESC 3 27", "\x1b" "3\x1b", 27 * dpi / 216.0},
        {"ESC 3 60", "\x1b" "3\x3c", 60 * dpi / 216.0},
        {"ESC A 8", "\x1b" "A\x08", 8 * dot},
        {"ESC A 20", "\x1b" "A\x14", 20 * dot},
        {"ESC 0", "\x1b" "0", dpi / 8.0},
        // clang-format on
    };
    for (const Case& c : cases) {
        auto page = firstPage(c.spacing + "─\r\n─"_cp.data());  // two horizontal strokes
        ASSERT_TRUE(page) << c.name;
        const int x = int(pica / 2);
        auto first = firstInkDown(*page, x, 0, line);
        ASSERT_TRUE(first) << c.name;
        int below = *first;
        while (page->inked(x, below)) ++below;
        auto second = firstInkDown(*page, x, below, 2 * line);
        ASSERT_TRUE(second) << c.name;
        EXPECT_NEAR(*second - *first, c.pixels, 1) << c.name;
    }
    // Blocks one blank apart: the second starts two characters on, four when double wide.
    auto normal = firstPage("█ █"_cp.data());
    auto wide = firstPage("\x1bW\x01█ █"_cp.data());
    ASSERT_TRUE(normal && wide);
    const int y = int(line / 2);
    EXPECT_NEAR(*firstInkRight(*normal, y, 1.5 * pica, 2 * pica), 2 * pica, dot);
    EXPECT_NEAR(*firstInkRight(*wide, y, 3 * pica, 2 * pica), 4 * pica, dot);
}

// Inked pixels of the cells [fromCol, toCol) of the first line, rows [top, bottom) of it.
int inkIn(const escp::PageImage& p, int fromCol, int toCol, double top = 0, double bottom = line) {
    int ink = 0;
    for (int y = int(top); y < int(bottom); ++y)
        for (int x = int(fromCol * pica); x < int(toCol * pica); ++x) ink += p.inked(x, y);
    return ink;
}

TEST_F(PrintedZakJobs, StylesChangeTheInkTheWayThePrinterDoes) {
    auto plain = firstPage("HHHH");
    ASSERT_TRUE(plain);
    const int normal = inkIn(*plain, 0, 4);
    ASSERT_GT(normal, 0);
    struct Case {
        const char* name;
        std::string job;
        double moreInkAtLeast;  // times the plain ink
    } darker[] = {
        // clang-format off
        {"bold", "\x1b" "EHHHH", 1.15},
        {"double strike", "\x1bGHHHH", 1.1},
        {"bold and double strike", "\x1b" "E\x1bGHHHH", 1.3},
        // clang-format on
    };
    for (const Case& c : darker) {
        auto page = firstPage(c.job);
        ASSERT_TRUE(page) << c.name;
        EXPECT_GT(inkIn(*page, 0, 4), normal * c.moreInkAtLeast) << c.name;
    }
    // Raised and lowered characters keep to their half of the line.
    auto raised = firstPage("\x1bS" + std::string(1, '\0') + "HHHH");
    auto lowered = firstPage("\x1bS\x01HHHH");
    ASSERT_TRUE(raised && lowered);
    EXPECT_GT(inkIn(*raised, 0, 4, 0, line / 2), 0);
    EXPECT_EQ(inkIn(*raised, 0, 4, line / 2 + dot, line), 0);
    EXPECT_EQ(inkIn(*lowered, 0, 4, 0, line / 2 - dot), 0);
    EXPECT_GT(inkIn(*lowered, 0, 4, line / 2, line), 0);
    // Underlining covers the blanks between words too.
    auto underlined = firstPage("a\x1b-\x01 \x1b-" + std::string(1, '\0') + "b");
    ASSERT_TRUE(underlined);
    EXPECT_GT(inkIn(*underlined, 1, 2, line - 2 * dot, line), 0);
    auto notUnderlined = firstPage("a b");
    ASSERT_TRUE(notUnderlined);
    EXPECT_EQ(inkIn(*notUnderlined, 1, 2, 0, line), 0);
    // Italics lean right: the top of an l is further right than its foot.
    auto upright = firstPage("l");
    // clang-format off
    auto leaning = firstPage("\x1b" "4l");
    // clang-format on
    ASSERT_TRUE(upright && leaning);
    auto topOf = [&](const escp::PageImage& p) { return firstInkRight(p, int(line * 0.3), 0.0, 2 * pica); };
    auto footOf = [&](const escp::PageImage& p) { return firstInkRight(p, int(line * 0.6), 0.0, 2 * pica); };
    EXPECT_EQ(*topOf(*upright), *footOf(*upright));
    EXPECT_GT(*topOf(*leaning) - *footOf(*leaning), 2);
    // Letter quality and draft are different matrices of the same letter.
    auto quality = firstPage("\x1bx\x01HHHH");
    ASSERT_TRUE(quality);
    EXPECT_NE(inkIn(*quality, 0, 4), normal);
    EXPECT_NEAR(inkIn(*quality, 0, 4), normal, normal * 0.5);
}

TEST_F(PrintedZakJobs, SleeveAndInvoiceFrameLinesAreUnbroken) {
    struct Frame {
        const char* name;
        std::string bytes;
        int col, first, last;  // a vertical line: its column, from line to line (0-based)
    };
    const std::string bold = diskSleeve(0), mix = diskSleeve(1), empty = diskSleeve(2), bill = invoice();
    const Frame frames[] = {
        {"sleeve front left", bold, 4, 2, 53},     {"sleeve front right", bold, 61, 2, 53},
        {"sleeve flap left", bold, 0, 30, 53},     {"sleeve flap right", bold, 65, 30, 53},
        {"letter-quality sleeve", mix, 4, 2, 53},  {"letter-quality flap", mix, 65, 30, 53},
        {"empty sleeve", empty, 0, 30, 53},        {"invoice table left", bill, 6, 24, 42},
        {"invoice table right", bill, 78, 24, 42},
    };
    for (const Frame& f : frames) {
        auto page = firstPage(f.bytes);
        ASSERT_TRUE(page) << f.name;
        // The stroke is found on a line that has a plain vertical bar in that column.
        auto x = strokeColumn(*page, f.col, f.first + 1, pica);
        ASSERT_TRUE(x) << f.name;
        EXPECT_EQ(gapsDown(*page, *x, f.first, f.last), 0) << f.name;
    }
}

TEST_F(PrintedZakJobs, BarCodesOfEverySizeScanAsTheirText) {
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) GTEST_SKIP() << "zbarimg (zbar-tools) is missing";
    const std::string texts[] = {"1234", "ZAK-70", "abc 9", "4006381333931", "$/+%."};
    for (const std::string& text : texts) {
        std::string expected;
        for (char c : text) expected += char(std::toupper(static_cast<unsigned char>(c)));
        for (records::Choice size = 0; size < 6; ++size) {
            const std::string what = text + " at size " + std::to_string(size);
            auto page = firstPage(barcode(text, size));
            ASSERT_TRUE(page) << what;
            const std::string file = path("code.png");
            std::ofstream(file, std::ios::binary) << page->png().value_or("");
            EXPECT_EQ(pdftest::scanCode39(file).value_or("(nothing)"), expected) << what;
        }
    }
}

TEST_F(PrintedZakJobs, BarRowsJoinIntoSolidBars) {
    // Size 5: eight rows of graphics at 8/72 inch, three columns per narrow element.
    auto page = firstPage(barcode("1", 5));
    ASSERT_TRUE(page);
    // The bars start two lines down (name, then the line end after ESC A 8 ESC I).
    const double barsTop = line + 8 * dot;
    const double barsHeight = 8 * 8 * dot;
    // Column of the start character's first bar: after the gap of 3 columns at 1/120 inch.
    const int x = int((3 + 1.5) * dpi / 120.0);
    int gaps = 0;
    for (int y = int(barsTop + dot); y < int(barsTop + barsHeight - dot); ++y)
        if (!page->inked(x, y)) ++gaps;
    EXPECT_EQ(gaps, 0);
    EXPECT_FALSE(page->inked(int(1.5 * dpi / 120.0), int(barsTop + barsHeight / 2)));  // the leading gap
}

TEST_F(PrintedZakJobs, ACopiedJobCutAnywhereStillPrints) {
    const std::string full = barcode("12", 1) + diskLabel35(2);
    for (size_t cut = 0; cut <= full.size(); cut += 7) {
        escp::PrintedJob printed = escp::interpretJob(full.substr(0, cut));
        EXPECT_LE(printed.truncatedCodes, 1) << cut;
        EXPECT_EQ(printed.unknownCodes, 0) << cut;
        for (const escp::Page& p : printed.pages) {
            EXPECT_GT(p.height, 0) << cut;
            escp::PageImage image(p, *fonts, 20);
            EXPECT_TRUE(image.ok()) << cut;
        }
    }
}

TEST_F(PrintedZakJobs, TwentyLabelsRunOnOverSheetsAndEndWithTheLast) {
    escp::PrintedJob printed = escp::interpretJob(diskLabel35(0, 20));
    // 20 labels of 15 lines at 1/6 inch: 50 inches, four sheets of 12 and 2 inches on a fifth.
    ASSERT_EQ(printed.pages.size(), 5u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(printed.pages[i].height, 12 * 2160);
    EXPECT_EQ(printed.pages[4].height, 2 * 2160 - 2160 / 6);  // the last label gap prints nothing
}

}  // namespace
