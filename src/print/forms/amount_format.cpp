/*
 * Turns doubles into the text a form prints. An amount becomes 15 decimal digits with an exponent,
 * then a whole number of hundredths as a digit string, and last gets its leading zeros, point and
 * sign. Rounding works on the characters, so no binary arithmetic can shift a half.
 */
#include "print/forms/amount_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "printer/input_conversion.h"

namespace forms {
namespace {

constexpr int significantDigits = 15;
constexpr int decimals = 2;

// The amount's magnitude as decimal digits and the power of ten of the first digit.
struct DecimalDigits {
    // 974.34 gives the digits "974340000000000" and the exponent 2.
    std::string digits;
    int exponent = 0;
};

DecimalDigits decimalDigits(double magnitude) {
    char buffer[64];
    std::to_chars_result end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significantDigits - 1);
    std::string_view written(buffer, end.ptr - buffer);  // d.dddddddddddddde+XX
    size_t e = written.find('e');
    DecimalDigits out;
    for (char c : written.substr(0, e))
        if (c != '.') out.digits += c;
    // atoi takes the plus sign in "+02", which std::from_chars would reject.
    out.exponent = std::atoi(std::string(written.substr(e + 1)).c_str());
    return out;
}

// Digits worth a unit of 10^-2 and more, rounded half up on the first digit dropped.
std::string hundredths(const DecimalDigits& number) {
    int kept = number.exponent + 1 + decimals;  // digits at or above the hundredths
    // Below 0.001 even the first digit lies under the one that decides the rounding.
    if (kept < 0) return "0";
    std::string digits = number.digits.substr(0, std::min<size_t>(kept, number.digits.size()));
    bool roundUp = static_cast<size_t>(kept) < number.digits.size() && number.digits[kept] >= '5';
    digits.append(kept - digits.size(), '0');
    if (roundUp) {
        // 9.995 keeps "999" and drops a 5: the nines turn to "000" and a 1 goes in front, for
        // 10.00. For 0.005 nothing is kept, so the empty string becomes "1".
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    return digits.empty() ? "0" : digits;
}

}  // namespace

std::string formatAmount(double amount) {
    if (!std::isfinite(amount)) return std::isnan(amount) ? "nan" : amount < 0 ? "-inf" : "inf";
    std::string digits = amount == 0 ? "0" : hundredths(decimalDigits(std::fabs(amount)));
    // Pads to three digits, so that "1" becomes "001" and then "0.01".
    digits.insert(0, decimals + 1 - std::min<size_t>(digits.size(), decimals + 1), '0');
    digits.insert(digits.size() - decimals, 1, '.');
    bool zero = digits.find_first_not_of("0.") == std::string::npos;
    return (amount < 0 && !zero ? "-" : "") + digits;
}

std::string rateText(std::string_view typed, double rate) {
    std::optional<double> value = printer::convertInput(typed);
    if (value && *value == rate) return std::string(typed);
    char buffer[64];
    // Without a precision to_chars writes the shortest text that reads back as the same double.
    std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, rate);
    return std::string(buffer, end.ptr);
}

}  // namespace forms
