#pragma once
// Text to floating point: leading blanks skipped, then the whole rest must be one decimal
// number: optional sign, digits, optional point with digits, optional exponent (E or e,
// optional sign, digits). Shared by the kit and the print-job input checks.
#include <string_view>

namespace kit {

// 0 when the text is a number (value set); otherwise the 1-based position of the first
// character that does not fit (one past the end when the text stops too early) and value 0.
int decimalConversionError(std::string_view text, double& value);

// True when the text is a number in the sense above.
bool convertDecimal(std::string_view text, double& value);

}  // namespace kit
