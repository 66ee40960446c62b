/*
 * Converts length texts to points by reading a number and multiplying it by the factor of the unit
 * behind it; label sizes are split at the x and both halves go the same way.
 */
#include "sheets/lengths.h"

#include <charconv>
#include <cmath>

namespace sheets {
namespace {

struct Unit {
    std::string_view name;
    double points;
};
constexpr Unit units[] = {
    {"", 1.0}, {"pt", 1.0}, {"in", pointsPerInch}, {"mm", pointsPerMm}, {"cm", 10 * pointsPerMm}, {"pc", 12.0},
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<double> parseLength(std::string_view text) {
    text = trimmed(text);
    // from_chars takes no leading plus, so it is removed first. The check of the first character
    // then turns away words such as "inf", which from_chars would accept.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.' || text[0] == '-')) return std::nullopt;
    double value = 0;
    // from_chars reads the C locale's decimal point whatever the program's locale is.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    // The rest must be a unit name exactly, in lower case: "12 mm" leaves "mm" and gives about
    // 34.02 points.
    std::string_view unit = trimmed(text.substr(static_cast<size_t>(end - text.data())));
    for (const Unit& u : units)
        if (unit == u.name) return value * u.points;
    return std::nullopt;
}

std::optional<LabelSize> parseLabelSizeMm(std::string_view text) {
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    std::string_view width = trimmed(text.substr(0, x)), height = trimmed(text.substr(x + 1));
    // Plain numbers only: the unit is the millimetre.
    if (width.empty() || height.empty() || !(width.back() >= '0' && width.back() <= '9') ||
        !(height.back() >= '0' && height.back() <= '9'))
        return std::nullopt;
    std::optional<double> w = parseLength(width), h = parseLength(height);
    // Without a unit the factor is 1, so these are still millimetres; 89 becomes about 252.28
    // points below.
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    const LabelSize size{*w * pointsPerMm, *h * pointsPerMm};
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) return std::nullopt;
    return size;
}

}  // namespace sheets
