// The modes of the 9-pin printer that exclude each other, as its manuals give them, and raised
// and lowered characters that keep every dot row of their matrix.
#include <gtest/gtest.h>

#include <string>

#include "escp/console_fonts.h"
#include "escp/interpreter.h"
#include "escp/page_image.h"

namespace {

using namespace std::string_literals;
using escp::interpretJob;
using escp::PrintedJob;

constexpr int inch = 2160;

std::string esc(std::string codes) { return "\x1b" + codes; }

TEST(EscpModeRules, ModesThePrinterCannotCombineGiveWayByItsPriorities) {
    // Epson LX-86 User's Manual pp. 40 and 46, EX-800 User's Manual p. 5-3, ESC/P ESC SI.
    struct Case {
        const char* name;
        std::string codes;
        int pitch;  // units from one character to the next
        bool bold, doubleStrike;
    } cases[] = {
        {"emphasized pica", esc("E"), inch / 10, true, false},
        {"emphasized elite prints elite", esc("M") + esc("E"), inch / 12, false, false},
        {"emphasized condensed prints emphasized pica", "\x0f" + esc("E"), inch / 10, true, false},
        {"all three print condensed elite", esc("M") + "\x0f" + esc("E"), inch / 20, false, false},
        {"elite with condensed is condensed elite", esc("M") + "\x0f", inch / 20, false, false},
        {"condensed comes back when emphasized ends", "\x0f" + esc("E") + esc("F"), inch * 7 / 120, false, false},
        {"emphasized comes back when elite ends", esc("M") + esc("E") + esc("P"), inch / 10, true, false},
        {"master select emphasized condensed", esc("!\x0c"), inch / 10, true, false},
        {"master select emphasized condensed elite", esc("!\x0d"), inch / 20, false, false},
        {"emphasized in NLQ elite", esc("x\x01") + esc("M") + esc("E"), inch / 12, true, false},
        {"emphasized in NLQ condensed", esc("x\x01") + "\x0f" + esc("E"), inch * 7 / 120, true, false},
        {"double strike in draft", esc("G"), inch / 10, false, true},
        {"double strike ignored in NLQ", esc("x\x01") + esc("G"), inch / 10, false, false},
        {"double strike back in draft", esc("x\x01") + esc("G") + esc("x\x00"s), inch / 10, false, true},
        {"emphasized double strike", esc("E") + esc("G"), inch / 10, true, true},
        {"condensed ignored at 15 cpi", esc("g") + "\x0f", inch / 15, false, false},
        {"double-width condensed elite", esc("M") + "\x0f" + esc("W\x01"), inch / 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintedJob job = interpretJob(c.codes + "AB");
        ASSERT_EQ(job.pages.size(), 1u);
        ASSERT_EQ(job.pages[0].text.size(), 2u);
        const escp::TextMark& b = job.pages[0].text[1];
        EXPECT_EQ(b.x, c.pitch);
        EXPECT_EQ((b.style & escp::styleBold) != 0, c.bold);
        EXPECT_EQ((b.style & escp::styleDoubleStrike) != 0, c.doubleStrike);
        EXPECT_EQ(job.unknownCodes + job.truncatedCodes, 0);
    }
}

// Each dot of a draft character's matrix at the place of its row and column, and no ink where
// the matrix has none: superscript and subscript put the rows half as far apart, each kept.
TEST(EscpModeRules, RaisedAndLoweredDraftCharactersKeepEveryDotRow) {
    const escp::PrinterFonts* fonts = escp::consolePrinterFonts();
    ASSERT_NE(fonts, nullptr) << "console fonts (console-setup-linux) are missing";
    const escp::GlyphSource& font = fonts->draft;
    constexpr int dpi = 1200;
    constexpr double pixels = double(dpi) / inch;
    struct Case {
        const char* name;
        std::string codes;
        double top, height;  // of the matrix in the line, units
    } cases[] = {
        {"normal", "", 0, inch / 6.0},
        {"superscript", esc("S\x00"s), 0, inch / 12.0},
        {"subscript", esc("S\x01"), inch / 12.0, inch / 12.0},
    };
    for (const Case& c : cases) {
        for (char letter : {'S', '8', 'e', 'B'}) {
            SCOPED_TRACE(std::string(c.name) + " " + letter);
            const PrintedJob job = interpretJob(c.codes + letter);
            ASSERT_EQ(job.pages.size(), 1u);
            const escp::PageImage image(job.pages[0], *fonts, dpi);
            ASSERT_TRUE(image.ok());
            const double column = inch / 10.0 / font.width();
            const double row = c.height / font.height();
            int wrong = 0;
            for (int y = 0; y < font.height(); ++y)
                for (int x = 0; x < font.width(); ++x) {
                    const int px = int((x + 0.5) * column * pixels);
                    const int py = int((c.top + (y + 0.5) * row) * pixels);
                    if (image.inked(px, py) != font.dot(static_cast<uint8_t>(letter), x, y)) ++wrong;
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
