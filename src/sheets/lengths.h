#pragma once
// Lengths as the label-sheet database writes them: a number and a unit (pt, in, mm, cm, pc;
// points when there is none), kept in points.
#include <optional>
#include <string_view>

namespace sheets {

inline constexpr double pointsPerInch = 72.0;
inline constexpr double pointsPerMm = pointsPerInch / 25.4;

// The length in points; nullopt for anything but a plain decimal number and a known unit.
std::optional<double> parseLength(std::string_view text);

struct LabelSize {
    double width = 0, height = 0;  // points
};
// "WxH" in millimetres ("89x36", "70.5X36"), both larger than 0, in points.
std::optional<LabelSize> parseLabelSizeMm(std::string_view text);

}  // namespace sheets
