/*
 * Table-driven checks of two parsers that turn text into points, 72 to the inch. One takes a
 * single number with an optional unit and reads a bare number as points; the other takes a width
 * and a height in millimetres joined by an x. Both answer an empty optional for text they refuse,
 * so the tables hold either expected values or texts that must fail.
 */
#include "sheets/lengths.h"

#include <gtest/gtest.h>

namespace sheets {
namespace {

TEST(Lengths, NumbersInEachUnitBecomePoints) {
    struct Case {
        const char* text;
        double points;
    };
    const Case cases[] = {
        {"198.570", 198.570},
        {"5", 5},
        {"9pt", 9},
        {"0.5in", 36},
        {"8.5in", 612},
        {"25.4mm", 72},
        {"3.2mm", 9.0709},
        {"2.54cm", 72},
        {"1pc", 12},
        {".5in", 36},
        {"-1.5mm", -4.2520},
        {" 12 mm ", 34.0157},
        {"+2pt", 2},
        {"0", 0},
        {"3.93386e-16pt", 3.93386e-16},
        {"1e3", 1000},
        {"2E-1in", 14.4},
    };
    for (const Case& c : cases) {
        std::optional<double> points = parseLength(c.text);
        ASSERT_TRUE(points) << c.text;
        // The metric values in the table are rounded to four decimals: 3.2mm is 3.2 * 72 / 25.4 =
        // 9.07087, written as 9.0709.
        EXPECT_NEAR(*points, c.points, 1e-4) << c.text;
    }
}

TEST(Lengths, AnythingElseIsNoLength) {
    for (const char* text : {"", "in", "mm", "12xx", "1.2.3mm", "1e", "nan", "inf", "--1", "1-2", "1 2mm", "1,5mm",
                             "0x10", "12 in in", "."})
        EXPECT_FALSE(parseLength(text)) << text;
}

TEST(Lengths, LabelSizesInMillimetres) {
    struct Case {
        const char* text;
        double width, height;  // mm; 0 for no size
    };
    // 1e308 fits a double, but in points it would be about 2.8e308, beyond the largest double, so
    // this width is refused instead of becoming infinite.
    const Case cases[] = {
        {"89x36", 89, 36}, {"70.5X36", 70.5, 36}, {" 33 x 123 ", 33, 123}, {"89", 0, 0},
        {"x36", 0, 0},     {"89x", 0, 0},         {"0x36", 0, 0},          {"89x-1", 0, 0},
        {"89mmx36", 0, 0}, {"89x36in", 0, 0},     {"89x36x2", 0, 0},       {"1e308x1", 0, 0},
    };
    for (const Case& c : cases) {
        std::optional<LabelSize> size = parseLabelSizeMm(c.text);
        if (c.width == 0) {
            EXPECT_FALSE(size) << c.text;
            continue;
        }
        ASSERT_TRUE(size) << c.text;
        EXPECT_NEAR(size->width, c.width * 72 / 25.4, 1e-9) << c.text;
        EXPECT_NEAR(size->height, c.height * 72 / 25.4, 1e-9) << c.text;
    }
}

}  // namespace
}  // namespace sheets
