#include "kit/decimal_conversion.h"

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "kit/c_locale.h"

namespace kit {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Advances over digits; false when there was none.
bool skipDigits(std::string_view text, size_t& i) {
    size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i > start;
}

// Index of the first character that breaks the number syntax, or npos when it all fits.
size_t firstMisfit(std::string_view text, size_t i) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!skipDigits(text, i)) return i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!skipDigits(text, i)) return i;
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!skipDigits(text, i)) return i;
    }
    return i < text.size() ? i : std::string_view::npos;
}

}  // namespace

int decimalConversionError(std::string_view text, double& value) {
    value = 0;
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    size_t misfit = firstMisfit(text, start);
    if (misfit != std::string_view::npos) return static_cast<int>(misfit) + 1;

    std::string number(text.substr(start));
    double parsed = strtod_l(number.c_str(), nullptr, cLocale());
    // Overflow has no value: it fails where the number starts. Underflow reads as 0.
    if (!std::isfinite(parsed)) return static_cast<int>(start) + 1;
    value = parsed;
    return 0;
}

bool convertDecimal(std::string_view text, double& value) { return decimalConversionError(text, value) == 0; }

}  // namespace kit
