/*
 * Checks the kit's conversions between text and numbers and its range test, mostly by tables. The
 * parse functions return 0 on failure and leave a code in a shared error value, which takeKitError
 * reads and clears; the stricter decimal conversion returns the position of the misfit instead.
 */
#include "kit/number_functions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "kit/decimal_conversion.h"
#include "kit/kit_error.h"

namespace {

struct IntegerCase {
    const char* text;
    int value;
    int error;
};

// Results must fit 16 bits, so 4E4 fails although it is a well-formed number. An exponent is
// allowed and the fraction it leaves is dropped, 5E-1 giving 0, but a written point or comma is
// refused even in 12.0.
TEST(ParseInteger, BlanksRemovedPointsAndRangeRejected) {
    const IntegerCase cases[] = {
        {"1 2 3", 123, 0},     {" -7 ", -7, 0},  {"+12", 12, 0},    {"32767", 32767, 0},
        {"-32768", -32768, 0}, {"32768", 0, 20}, {"-32769", 0, 20}, {"12.0", 0, 20},
        {"12,0", 0, 20},       {"", 0, 20},      {"   ", 0, 20},    {"12a", 0, 20},
        {"1E3", 1000, 0},      {"5E-1", 0, 0},   {"4E4", 0, 20},    {"--1", 0, 20},
    };
    for (const auto& c : cases) {
        kit::setKitError(99);  // success must clear a code left from before
        EXPECT_EQ(kit::parseInteger(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(kit::takeKitError(), c.error) << '"' << c.text << '"';
        EXPECT_EQ(kit::kitError(), 0) << "takeKitError resets";
    }
}

struct RealCase {
    const char* text;
    double value;
    int error;
};

// Comma and point both separate decimals, but need a digit on either side: "12." and ".5" fail. A
// number too large for a double, 1E400, counts as an error too.
TEST(ParseReal, DecimalCommaBlanksAndFailures) {
    const RealCase cases[] = {
        {"3,5", 3.5, 0}, {" 2 , 5 ", 2.5, 0}, {"-0.25", -0.25, 0}, {"1.5E2", 150, 0}, {"1,5e-1", 0.15, 0}, {"7", 7, 0},
        {"", 0, 21},     {"    ", 0, 21},     {"1,2,3", 0, 21},    {"12.", 0, 21},    {".5", 0, 21},       {"-", 0, 21},
        {"1E", 0, 21},   {"2%", 0, 21},       {"1E400", 0, 21},    {"zwei", 0, 21},
    };
    for (const auto& c : cases) {
        kit::setKitError(99);
        EXPECT_DOUBLE_EQ(kit::parseReal(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(kit::takeKitError(), c.error) << '"' << c.text << '"';
    }
}

struct ConversionCase {
    const char* text;
    int error;  // 1-based position of the first misfit
    double value;
};

// Leading blanks are allowed, trailing ones are not: "2 " fails at 2. When a digit is missing at
// the end, the position is one past the text, so "1." gives 3. A well-formed number that overflows
// gives 1, while one too small quietly becomes 0.
TEST(DecimalConversion, WholeTextMustBeOneNumber) {
    const ConversionCase cases[] = {
        {"2", 0, 2},      {"  2.0", 0, 2},  {"-1.25E-2", 0, -0.0125},
        {"+3e2", 0, 300}, {"2 ", 2, 0},     {"2,5", 2, 0},
        {"", 1, 0},       {"abc", 1, 0},    {"16%", 3, 0},
        {"1.", 3, 0},     {"1E+", 4, 0},    {" .5", 2, 0},
        {"1E400", 1, 0},  {"1e-400", 0, 0},
    };
    for (const auto& c : cases) {
        // Starts at -1 so that the 0 expected after a failure must have been written by the call.
        double value = -1;
        EXPECT_EQ(kit::decimalConversionError(c.text, value), c.error) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(kit::convertDecimal(c.text, value), c.error == 0) << '"' << c.text << '"';
    }
}

TEST(NumberFunctions, PointStaysUnderACommaLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied, because the next setlocale may overwrite the text behind the pointer.
    std::string restore = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE"))
        GTEST_SKIP() << "no German locale installed";
    double value = 0;
    bool converted = kit::convertDecimal("2.5", value);
    std::string formatted = kit::formatReal(2.5, 0, 1);
    // Put back before the checks, so the German locale is in force just for the two conversions.
    std::setlocale(LC_ALL, restore.c_str());
    EXPECT_TRUE(converted);
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_EQ(formatted, "2.5");
}

TEST(FormatReal, RightAlignedWithDecimals) {
    struct Case {
        double value;
        int width, decimals;
        const char* expected;
    };
    // The width is a minimum: 12345.678 keeps its seven characters in a width of 3. Negative width
    // and decimals act like 0, so 1.5 becomes "2".
    const Case cases[] = {
        {3.14159, 8, 2, "    3.14"}, {-2.5, 0, 1, "-2.5"},    {12345.678, 3, 1, "12345.7"},
        {2, 5, 0, "    2"},          {0.125, 6, 3, " 0.125"}, {1.5, -3, -1, "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(kit::formatReal(c.value, c.width, c.decimals), c.expected) << c.value;
}

TEST(InRange, BoundsAreInclusive) {
    EXPECT_TRUE(kit::inRange(1, 5, 1));
    EXPECT_TRUE(kit::inRange(1, 5, 5));
    EXPECT_FALSE(kit::inRange(1, 5, 0));
    EXPECT_FALSE(kit::inRange(1, 5, 6));
    // Reversed bounds hold nothing, not even a value between them.
    EXPECT_FALSE(kit::inRange(5, 1, 3));
    EXPECT_TRUE(kit::inRange(-32768L, 32767L, -32768L));
    // 32768 must not wrap round to -32768, which lies inside the range.
    EXPECT_FALSE(kit::inRange(-32768L, 32767L, 32768L));
    EXPECT_TRUE(kit::inRange(0.5, 1.5, 1.5));
    EXPECT_FALSE(kit::inRange(0.5, 1.5, 1.5000001));
    EXPECT_FALSE(kit::inRange(0.5, 1.5, 0.4999999));
}

}  // namespace

TEST(NumberInWidth, DigitsWhenTheyFitElseTheFirstUnitThatDoes) {
    struct Case {
        int64_t value;
        int width;
        const char* text;
    };
    // Units are steps of 1024 and the rest is cut off, not rounded: 100000000 / 1024 = 97656.25
    // gives 97656K. For 270553174016 even the K form takes ten columns, so it goes on to 258019M,
    // from 258019.6. The unit letter counts towards the width.
    const Case cases[] = {
        {0, 8, "0"},
        {-1, 8, "-1"},              // a drive that cannot tell
        {99999999, 8, "99999999"},  // eight digits fit eight columns
        {100000000, 8, "97656K"},   // nine do not
        {100000000, 9, "100000000"},
        {270553174016, 8, "258019M"},  // a large host disk
        {82661994496, 8, "78832M"},
        {1457664, 8, "1457664"},  // a 1.44 MB floppy stays as it is
        {int64_t{5} << 50, 8, "5242880G"},
        {int64_t{5} << 60, 8, "5242880T"},
    };
    for (const Case& c : cases) EXPECT_EQ(kit::numberInWidth(c.value, c.width), c.text) << c.value;
}
