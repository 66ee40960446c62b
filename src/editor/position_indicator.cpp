/*
 * Draws the cursor's line and column, counted from 1, over a stretch of the window frame. setValue
 * stores a new position and redraws; draw lays down the frame line, then the modified mark, then
 * the text, each over what came before. Dragging switches both colour and line style, so setState
 * redraws as well.
 */
#include "editor/position_indicator.h"

#include <array>
#include <charconv>

namespace editor {

namespace {
// Owner entries 2 (frame) and 3 (frame while dragged).
constexpr std::array<uint8_t, 2> indicatorPalette{2, 3};
constexpr uint8_t singleLine = 196;
constexpr uint8_t doubleLine = 205;
constexpr uint8_t modifiedMark = 15;
// The colon always stands in this cell, whatever the number of digits.
constexpr int colonCell = 7;
}  // namespace

PositionIndicator::PositionIndicator(const ui::Rect& bounds) : ui::View(bounds) {
    growMode = ui::gfGrowLoY | ui::gfGrowHiY;
}

std::string positionText(ui::Point location) {
    // without to_string's temporaries: the indicator changes with every key typed
    std::string text(" ");
    const auto append = [&text](int n) {
        // Twelve characters hold any 32-bit int with its sign (at most 11), so the conversion
        // cannot run out of room.
        std::array<char, 12> digits{};
        text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr);
    };
    append(location.y + 1);
    text += ':';
    append(location.x + 1);
    text += ' ';
    return text;
}

void PositionIndicator::setValue(ui::Point newLocation, bool newModified) {
    if (newLocation == location && newModified == modified) return;
    location = newLocation;
    modified = newModified;
    drawView();
}

void PositionIndicator::draw() {
    const bool dragging = (state() & ui::sfDragging) != 0;
    const uint8_t attr = mapColor(dragging ? 2 : 1);
    ui::DrawBuffer b(width());
    b.moveChar(0, dragging ? singleLine : doubleLine, attr, width());
    if (modified) b.moveChar(0, modifiedMark, attr, 1);
    const std::string text = positionText(location);
    const int colon = static_cast<int>(text.find(':'));
    // For x = 4 and y = 11 the text is " 12:5 " with its colon at index 3, so it starts in cell 4
    // and the colon lands in cell 7.
    b.moveStr(colonCell - colon, text, attr);
    writeLine(0, 0, width(), 1, b);
}

ui::Palette PositionIndicator::getPalette() const { return indicatorPalette; }

void PositionIndicator::setState(uint16_t flag, bool enable) {
    const uint16_t before = state();
    ui::View::setState(flag, enable);
    if ((flag & ui::sfDragging) && before != state()) drawView();
}

}  // namespace editor
