#pragma once
// The number checks of a print command: typed text to floating point, with one chance to
// correct a bad entry. The messages and the dialog shown again come from the caller.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace printer {

// What a second bad entry falls back to.
inline constexpr double copiesWhenInvalid = 1.0;
inline constexpr double vatWhenInvalid = 14.0;

// Leading blanks skipped, then the rest to its end must be one decimal number
// (sign, digits, point, exponent); nullopt otherwise: empty text, a decimal comma,
// a trailing blank, a letter, a percent sign.
std::optional<double> convertInput(std::string_view text);

// A form amount: its number, or 0 when it is not one (no message).
double convertAmount(std::string_view text);

// The checks of `copies` and `vatPercent`: the value of text when it is a number; else
// `correct` is called once (it shows the message and the dialog again and returns the text
// as it is then), and that text's value is taken, or `fallback` when it is no number either.
double convertWithOneCorrection(std::string_view text, const std::function<std::string()>& correct, double fallback);

}  // namespace printer
