/*
 * Checks how a number picked from the bank list becomes a slip layout, a note or nothing, and that
 * the list's texts keep their order and padding.
 */
#include "print/forms/bank_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using forms::BankChoiceResult;
using forms::TransferLayout;

TEST(BankChoice, ListChoiceSelectsTheSlipLayoutOrTheNote) {
    struct Case {
        int choice;
        BankChoiceResult result;
        TransferLayout layout;  // looked at only for slips
    };
    // Only choice 1 leads to layout1. The rows 0, 10 and -1 lie just outside the list and must
    // give nothing.
    const Case cases[] = {
        {1, BankChoiceResult::slip, TransferLayout::layout1},
        {2, BankChoiceResult::slip, TransferLayout::layout2},
        {5, BankChoiceResult::slip, TransferLayout::layout2},
        {8, BankChoiceResult::slip, TransferLayout::layout2},
        {9, BankChoiceResult::note, {}},
        {0, BankChoiceResult::nothing, {}},
        {10, BankChoiceResult::nothing, {}},
        {-1, BankChoiceResult::nothing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        forms::BankChoice choice = forms::bankChoice(c.choice);
        EXPECT_EQ(choice.result, c.result);
        // For the other results the row's layout is only a placeholder, so it is not compared.
        if (c.result == BankChoiceResult::slip) {
            EXPECT_EQ(choice.layout, c.layout);
        }
    }
}

TEST(BankChoice, ItemTextsAreTheBankListInOrder) {
    const char* texts[] = {
        "Volksbank eG       Stand 11/78 ", "Volksbank eG       Stand 10/92 ", "Sparkassen     AG  Stand 10/92 ",
        "Deutsche Bank  AG  Stand 10/92 ", "Commerzbank    AG  Stand 10/92 ", "Dresdner Bank  AG              ",
        "Raifeisenbank  AG              ", "City Bank      AG              ", "All - Bank     AG              ",
    };
    // Stops before the loop if the list has another length. Choices count from 1, so number n is
    // texts[n - 1], and trailing blanks are part of each text.
    ASSERT_EQ(forms::bankItems().size(), std::size(texts));
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(forms::bankItemText(n), texts[n - 1]) << n;
    EXPECT_EQ(forms::bankItemText(0), "");
    EXPECT_EQ(forms::bankItemText(10), "");
}

}  // namespace
