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
        EXPECT_NEAR(*points, c.points, 1e-4) << c.text;
    }
}

TEST(Lengths, AnythingElseIsNoLength) {
    for (const char* text : {"", "in", "mm", "12xx", "1.2.3mm", "1e", "nan", "inf", "--1", "1-2", "1 2mm", "1,5mm",
                             "0x10", "12 in in", "."})
        EXPECT_FALSE(parseLength(text)) << text;
}

}  // namespace
}  // namespace sheets
