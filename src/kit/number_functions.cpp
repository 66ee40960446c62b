/*
 * Turns typed text into numbers and numbers into text of a wanted width. The two parsers share
 * convertTyped, which strips blanks and unifies the decimal sign before converting. removeBlanks
 * sets kitError itself, so both parsers set it again at the end and the caller sees their verdict,
 * not the one about blanks.
 */
#include "kit/number_functions.h"

#include <cmath>
#include <cstdio>

#include "kit/c_locale.h"
#include "kit/decimal_conversion.h"
#include "kit/kit_error.h"
#include "kit/text_functions.h"

namespace kit {

namespace {

// For example, "1 234,5" becomes "1234.5". Text that is empty or all blanks is refused before the
// conversion.
bool convertTyped(std::string_view text, double& value) {
    std::string clean = removeBlanks(text);
    for (char& c : clean)
        if (c == ',') c = '.';
    return !clean.empty() && convertDecimal(clean, value);
}

}  // namespace

double parseReal(std::string_view text) {
    double value = 0;
    if (!convertTyped(text, value)) {
        setKitError(kitNotReal);
        return 0;
    }
    setKitError(kitOk);
    return value;
}

int16_t parseInteger(std::string_view text) {
    std::string clean = removeBlanks(text);
    double value = 0;
    // Checked before convertTyped, which would turn a comma into a point and accept it.
    bool whole = clean.find_first_of(".,") == std::string::npos;
    if (!whole || !convertTyped(clean, value) || value < -32768.0 || value > 32767.0) {
        setKitError(kitNotInteger);
        return 0;
    }
    setKitError(kitOk);
    // The range was tested on the untruncated value, so the cast can't overflow; 12e-1 is 1.2 and
    // gives 1.
    return static_cast<int16_t>(std::trunc(value));
}

bool inRange(int lo, int hi, int value) { return lo <= value && value <= hi; }

bool inRange(long lo, long hi, long value) { return lo <= value && value <= hi; }

bool inRange(double lo, double hi, double value) { return lo <= value && value <= hi; }

std::string formatReal(double value, int width, int decimals) {
    if (width < 0) width = 0;
    if (decimals < 0) decimals = 0;
    CLocaleScope numericPoint;
    // %f of a large value can be long: ask for the length first.
    int length = std::snprintf(nullptr, 0, "%*.*f", width, decimals, value);
    if (length <= 0) return {};
    // One byte more than the length, because snprintf also writes a terminating zero; the resize
    // below drops it.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%*.*f", width, decimals, value);
    text.resize(static_cast<size_t>(length));
    return text;
}

// With width 4, 10485760 is tried as "10485760", then "10240K", then "10M", which fits. When not
// even the T form fits, that form is returned wider than width.
std::string numberInWidth(int64_t value, int width) {
    static const char* const units[] = {"", "K", "M", "G", "T"};
    std::string text;
    int64_t scaled = value;
    for (const char* unit : units) {
        text = std::to_string(scaled) + unit;
        if (static_cast<int>(text.size()) <= width) break;
        scaled /= 1024;
    }
    return text;
}

}  // namespace kit
