/*
 * Draws the 256 character codes as a grid of 32 columns and 8 rows, with the view's cursor as the
 * only record of the focused one. Mouse and key events both go through moveTo and then announce;
 * that order matters, because announce computes the code it broadcasts from the cursor.
 */
#include "accessories/character_grid.h"

#include <algorithm>

#include "accessories/accessory_commands.h"
#include "terminal/key_codes.h"
#include "ui/group.h"

namespace accessories {

namespace {
constexpr uint8_t gridColor = 6;  // the window's entry
}

CharacterGrid::CharacterGrid(const ui::Rect& bounds) : View(bounds) {
    setOptions(ui::ofSelectable | ui::ofFramed, true);
    showCursor();
    blockCursor();
}

void CharacterGrid::draw() {
    uint8_t color = mapColor(gridColor);
    ui::DrawBuffer b(columns);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) b[x] = term::cp437Cell(static_cast<uint8_t>(columns * y + x), color);
        writeLine(0, y, columns, 1, b);
    }
}

// Clamping keeps the focused code within 0-255: Right in column 31 stays there instead of wrapping
// to the next row.
void CharacterGrid::moveTo(int column, int row) {
    setCursor(std::clamp(column, 0, columns - 1), std::clamp(row, 0, rows - 1));
}

void CharacterGrid::announce() {
    ui::message(owner(), ui::evBroadcast, cmCharacterFocused, ui::MessageInfo::ofNumber(focusedCharacter()));
}

void CharacterGrid::handleEvent(ui::Event& event) {
    View::handleEvent(event);
    if (event.what == ui::evMouseDown) {
        do {
            // While dragging, a point outside the grid is skipped, so the last focused character
            // stays.
            ui::Point p = makeLocal(event.mouse.where);
            if (getExtent().contains(p)) {
                moveTo(p.x, p.y);
                announce();
            }
        } while (mouseEvent(event, ui::evMouseMove));
        clearEvent(event);
    } else if (event.what == ui::evKeyDown) {
        switch (event.keyDown.keyCode) {
        case term::kbHome: moveTo(0, 0); break;
        case term::kbEnd: moveTo(columns - 1, rows - 1); break;
        case term::kbUp: moveTo(cursor.x, cursor.y - 1); break;
        case term::kbDown: moveTo(cursor.x, cursor.y + 1); break;
        case term::kbLeft: moveTo(cursor.x - 1, cursor.y); break;
        case term::kbRight: moveTo(cursor.x + 1, cursor.y); break;
        default: {
            int code = event.keyDown.charCode;
            // A typed character focuses its own cell: "A" is 65, so column 65 % 32 = 1 and row 65
            // / 32 = 2.
            moveTo(code % columns, (code / columns) % rows);
            break;
        }
        }
        announce();
        clearEvent(event);
    }
}

}  // namespace accessories
