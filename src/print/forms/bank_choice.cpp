/*
 * Maps the 1-based number of a bank list item to its text and its choice; both lookups share one
 * table and one range check.
 */
#include "print/forms/bank_choice.h"

namespace forms {
namespace {

constexpr BankChoice layout1{BankChoiceResult::slip, TransferLayout::layout1};
constexpr BankChoice layout2{BankChoiceResult::slip, TransferLayout::layout2};
// The layout is a filler here, as it counts for slips alone.
constexpr BankChoice note{BankChoiceResult::note, TransferLayout::layout1};

// The position is the item number, so a bank put in the middle renumbers those after it.
constexpr BankItem banks[] = {
    {"Volksbank eG       Stand 11/78 ", layout1}, {"Volksbank eG       Stand 10/92 ", layout2},
    {"Sparkassen     AG  Stand 10/92 ", layout2}, {"Deutsche Bank  AG  Stand 10/92 ", layout2},
    {"Commerzbank    AG  Stand 10/92 ", layout2}, {"Dresdner Bank  AG              ", layout2},
    {"Raifeisenbank  AG              ", layout2}, {"City Bank      AG              ", layout2},
    {"All - Bank     AG              ", note},
};

// Keeps 0 and numbers past the end away from banks[n - 1].
bool inList(int n) { return n >= 1 && n <= static_cast<int>(std::size(banks)); }

}  // namespace

std::span<const BankItem> bankItems() { return banks; }

std::string_view bankItemText(int n) { return inList(n) ? banks[n - 1].text : std::string_view(); }

BankChoice bankChoice(int n) { return inList(n) ? banks[n - 1].choice : BankChoice{}; }

}  // namespace forms
