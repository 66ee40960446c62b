#pragma once
// How a form prints its numbers: amounts with two decimals, a full stop, halves away from
// zero; the VAT rate.
#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

// Amounts stand right-aligned in this many columns; a longer one is printed whole.
inline constexpr uint8_t amountWidth = 10;

// The amount rounded to hundredths, without padding: "974.34", "-12.50", "10000000.00".
// It is rounded as the decimal number it stands for, read to 15 significant digits (all a
// double holds faithfully), so 2.675 gives 2.68 and 1.005 gives 1.01 although their binary
// forms lie just below the half. An amount that rounds to zero prints "0.00", never "-0.00".
std::string formatAmount(double amount);

// The VAT rate as a form prints it: the field as typed when that is the rate the amounts
// were computed with, else the rate itself ("14" after a second bad entry), so that the
// printed rate always matches the printed VAT.
std::string rateText(std::string_view typed, double rate);

}  // namespace forms
