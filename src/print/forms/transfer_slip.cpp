/*
 * Prints a bank transfer slip in one of two arrangements that share the same array of texts. The
 * rows carry no frame or captions, only values at fixed lines and columns, so each blank line and
 * width decides where a text lands. Both arrangements advance the paper by 25 lines in total and
 * end without a form feed. The opening commands travel with the first printed row, and the shared
 * closing undoes them.
 */
#include "print/forms/transfer_slip.h"

#include <string>

#include "print/forms/form_layout.h"

namespace forms {
namespace {

using namespace printer::notation;

// One numbering serves both layouts, so the array is filled the same way whichever is printed.
enum TransferValue : uint8_t {
    recipient,
    bankCode,
    recipientAccount,
    bankName,
    purpose,
    amount,
    payerAccount,
    payer,
    date,
    valueCount
};

// Paper-end detection stays off so that a single form prints to its lower edge.
#define SLIP_OPENING \
    cmd(Op::printerReset), cmd(Op::paperEndOff), cmd(Op::letterQualityOn), cmd(Op::boldOn), cmd(Op::doubleStrikeOn)

// Switches off each mode the opening switched on and turns paper-end detection on again, so the
// next job does not inherit them.
constexpr Op slipClosing[] = {Op::letterQualityOff, Op::boldOff, Op::doubleStrikeOff, Op::paperEndOn};

// The older form: recipient and bank code on one line, the amount after three asterisks.
constexpr LayoutItem olderRecipient[] = {SLIP_OPENING, value(recipient, 42), text("  "), value(bankCode)};
constexpr LayoutItem olderAccount[] = {value(recipientAccount, 14), text("  "), value(bankName)};
// The amount has no width, so it follows the asterisks without a gap.
constexpr LayoutItem olderPurpose[] = {value(purpose, 40), text("  ***"), value(amount)};
constexpr LayoutItem olderPayer[] = {value(payerAccount, 14), text("  "), value(payer)};
constexpr LayoutItem olderDate[] = {value(date, 30)};

// Five printed rows and 1 + 2 + 3 + 2 + 12 = 20 empty lines make 25. A line added at one place has
// to be taken away at another, or the slip ends at a different height.
constexpr FormStep olderSteps[] = {
    {0, olderRecipient}, emptyLines(1),   {0, olderAccount}, emptyLines(2),  {0, olderPurpose},
    emptyLines(3),       {0, olderPayer}, emptyLines(2),     {0, olderDate}, emptyLines(12),
};
constexpr FormSection olderSections[] = {olderSteps};

// The current forms: the date at the top, the amount twice.
constexpr LayoutItem currentDate[] = {SLIP_OPENING, value(date, 42)};
constexpr LayoutItem currentRecipient[] = {text("   "), value(recipient)};
constexpr LayoutItem currentAccount[] = {value(recipientAccount, 20), text("  "), value(bankCode, 30)};
constexpr LayoutItem currentBank[] = {text("   "), value(bankName)};
// The same slot is printed again beside the payer's account, so the two amounts cannot differ.
constexpr LayoutItem currentAmount[] = {value(amount, 52)};
constexpr LayoutItem currentPurpose[] = {text("   "), value(purpose)};
constexpr LayoutItem currentPayer[] = {text("   "), value(payer)};
constexpr LayoutItem currentPayerAccount[] = {value(payerAccount, 20), text(" "), value(amount, 25)};

// Eight printed rows and 17 empty lines, again 25 in all. The last seven move the paper on, as no
// form feed follows.
constexpr FormStep currentSteps[] = {
    {0, currentDate},  emptyLines(2), {0, currentRecipient},    emptyLines(1), {0, currentAccount}, emptyLines(1),
    {0, currentBank},  emptyLines(1), {0, currentAmount},       emptyLines(1), {0, currentPurpose}, emptyLines(3),
    {0, currentPayer}, emptyLines(1), {0, currentPayerAccount}, emptyLines(7),
};
constexpr FormSection currentSections[] = {currentSteps};

#undef SLIP_OPENING

constexpr FormLayout olderLayout{olderSections, slipClosing};
constexpr FormLayout currentLayout{currentSections, slipClosing};

}  // namespace

void printTransferSlip(printer::PrintJob& job, const records::TransferData& transfer, TransferLayout layout) {
    std::string values[valueCount];
    values[recipient] = transfer.recipient.str();
    values[bankCode] = transfer.bankCode.str();
    values[recipientAccount] = transfer.recipientAccount.str();
    values[bankName] = transfer.bankName.str();
    values[purpose] = transfer.purpose.str();
    // The amount is printed as the record holds it, with no rounding or conversion.
    values[amount] = transfer.amount.str();
    values[payerAccount] = transfer.payerAccount.str();
    values[payer] = transfer.payer.str();
    values[date] = transfer.date.str();
    // Only layout1 selects the older form; any other value gets the current one.
    printForm(job, layout == TransferLayout::layout1 ? olderLayout : currentLayout, values);
}

}  // namespace forms
