#include "print/forms/amount_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AmountFormat, RoundsTheDecimalNumberHalvesAwayFromZero) {
    struct Case {
        double amount;
        const char* printed;
    };
    const Case cases[] = {
        {0, "0.00"},
        {974.3391, "974.34"},
        {0.5, "0.50"},
        {19.99, "19.99"},
        // Binary forms just below the half still round up, as the typed number does.
        {0.125, "0.13"},
        {2.675, "2.68"},
        {1.005, "1.01"},
        {0.015, "0.02"},
        {1.115, "1.12"},
        {2.5 + 0.175, "2.68"},
        {-2.675, "-2.68"},
        {-1.005, "-1.01"},
        // Just short of the half stays down.
        {2.6749, "2.67"},
        {0.0049, "0.00"},
        // Half of the smallest unit, and carries through every digit.
        {0.005, "0.01"},
        {9.995, "10.00"},
        {999.995, "1000.00"},
        {-999.995, "-1000.00"},
        // Noise far below a cent is no half.
        {0.1 + 0.2, "0.30"},
        // Nothing left to show: no minus sign.
        {-0.004, "0.00"},
        {-0.0, "0.00"},
        {1e-300, "0.00"},
        {-0.005, "-0.01"},
        // Wide amounts come whole.
        {10000000, "10000000.00"},
        {123456789012.34, "123456789012.34"},
        {1e20, "100000000000000000000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(forms::formatAmount(c.amount), c.printed);
    }
}

TEST(RateText, TypedRateUnlessTheAmountsUseAnother) {
    struct Case {
        const char* typed;
        double rate;
        const char* printed;
    };
    const Case cases[] = {
        {"15", 15, "15"},
        {"7.5", 7.5, "7.5"},
        {" 7", 7, " 7"},    // as typed, the blank included
        {"16%", 14, "14"},  // the fallback after two bad entries
        {"", 14, "14"},
        {"15", 14, "14"},  // never a rate the amounts were not computed with
        {"12.25", 12.25, "12.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(forms::rateText(c.typed, c.rate), c.printed);
    }
}

}  // namespace
