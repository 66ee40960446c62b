#pragma once
// Which transfer form a choice from the bank list prints.
#include <cstdint>
#include <span>
#include <string_view>

#include "print/forms/transfer_slip.h"

namespace forms {

enum class BankChoiceResult : uint8_t { nothing, slip, note };

struct BankChoice {
    BankChoiceResult result = BankChoiceResult::nothing;
    TransferLayout layout = TransferLayout::layout1;  // when result is slip
};

struct BankItem {
    std::string_view text;  // the list item, 31 characters
    BankChoice choice;
};

// The bank list in its order; item n of the list box is bankItems()[n - 1].
std::span<const BankItem> bankItems();

// The text of item n (1-based) for the list box; empty for any other n.
std::string_view bankItemText(int n);

// Item 1 prints layout 1, items 2 to 8 layout 2, item 9 shows the note that its form is not
// there yet; a cancelled list (0) or any other number does nothing.
BankChoice bankChoice(int n);

}  // namespace forms
