/*
 * Turns typed text into doubles through one shared conversion, and settles what a failed one
 * gives: nothing, 0, or a second try.
 */
#include "printer/input_conversion.h"

#include "kit/decimal_conversion.h"

namespace printer {

std::optional<double> convertInput(std::string_view text) {
    double value = 0;
    if (!kit::convertDecimal(text, value)) return std::nullopt;
    return value;
}

double convertAmount(std::string_view text) { return convertInput(text).value_or(0.0); }

double convertWithOneCorrection(std::string_view text, const std::function<std::string()>& correct, double fallback) {
    if (std::optional<double> value = convertInput(text)) return *value;
    // Without a callback the same text is tried again, so `fallback` decides.
    std::string corrected = correct ? correct() : std::string(text);
    return convertInput(corrected).value_or(fallback);
}

}  // namespace printer
