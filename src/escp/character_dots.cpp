#include "escp/character_dots.h"

#include <algorithm>
#include <utility>

namespace escp {
namespace {

constexpr double italicSlant = 0.2;
constexpr Units boldOffset = unitsPerInch / 240;          // half a dot to the right
constexpr Units doubleStrikeOffset = unitsPerInch / 216;  // the second pass, a little lower
constexpr double letterQualityBleed = 2.5;                // ink joining neighbouring dots
constexpr Units shapeMargin = dotPitch * 2;

}  // namespace

DotExtents characterExtents(const TextMark& m) {
    return {-double(shapeMargin), -double(shapeMargin), double(m.width + m.height * italicSlant + 3 * shapeMargin),
            double(m.height + 2 * shapeMargin)};
}

void characterDots(const TextMark& m, const PrinterFonts& fonts, std::vector<InkDot>& dots) {
    dots.clear();
    const bool quality = (m.style & styleLetterQuality) != 0;
    const GlyphSource& font = quality ? fonts.letterQuality : fonts.draft;
    const int columns = font.width();
    const int rows = font.height();
    // Raised and lowered characters take half the cell: the printer puts their dot rows
    // half as far apart and keeps every one of them, so each row stays a row of its own.
    double top = 0;
    double height = m.height;
    if (m.style & (styleSuperscript | styleSubscript)) {
        height = m.height / 2.0;
        if (m.style & styleSubscript) top = height;
    }
    const double dotWidth = double(m.width) / columns;
    const double rowPitch = height / rows;
    const bool italic = (m.style & styleItalic) != 0;

    std::vector<std::pair<double, double>> passes{{0, 0}};
    if (m.style & styleBold) passes.push_back({boldOffset, 0});
    if (m.style & styleDoubleStrike) {
        const size_t n = passes.size();
        for (size_t i = 0; i < n; ++i) passes.push_back({passes[i].first, passes[i].second + doubleStrikeOffset});
    }

    // A needle's round dot; a matrix column wider than a dot (double width) is struck more
    // than once, so the dot is drawn out over the column and into its neighbours. A dot
    // never reaches past the row beyond its neighbour, so an empty row stays open.
    const double needleHeight = std::min<double>(dotPitch, 1.5 * rowPitch);
    const double needleWidth = dotWidth <= dotPitch ? dotPitch : dotWidth + dotPitch / 2.0;

    for (int y = 0; y < rows; ++y) {
        const double rowTop = top + y * rowPitch;
        const double shift = italic ? (m.height - (rowTop + rowPitch / 2)) * italicSlant : 0;
        for (int x = 0; x < columns; ++x) {
            if (!font.dot(m.code, x, y)) continue;
            for (const auto& [dx, dy] : passes) {
                const double left = x * dotWidth + shift + dx;
                const double upper = rowTop + dy;
                if (quality) {
                    dots.push_back({left - letterQualityBleed, upper - letterQualityBleed,
                                    dotWidth + 2 * letterQualityBleed, rowPitch + 2 * letterQualityBleed, false});
                } else {
                    const double cx = left + dotWidth / 2;
                    const double cy = upper + rowPitch / 2;
                    dots.push_back({cx - needleWidth / 2, cy - needleHeight / 2, needleWidth, needleHeight, true});
                }
            }
        }
    }
}

}  // namespace escp
