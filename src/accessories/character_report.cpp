/*
 * Shows the character last announced by the grid, with its decimal and hexadecimal code; the
 * broadcast handler stores the code and draw turns it into text.
 */
#include "accessories/character_report.h"

#include <cstdio>

#include "accessories/accessory_commands.h"

namespace accessories {

namespace {
constexpr uint8_t reportColor = 6;  // the window's entry
}

std::string characterReportText(uint32_t code) {
    char numbers[64];
    // The fixed widths keep the line at 32 columns for codes up to 255: 65 reads "Dezimal:  65
    // Hex: 41".
    std::snprintf(numbers, sizeof numbers, " Dezimal: %3u Hex: %02X ", static_cast<unsigned>(code),
                  static_cast<unsigned>(code));
    // built by hand: the character itself may be 0
    return std::string("Zeichen: ") + static_cast<char>(code & 0xFF) + numbers;
}

CharacterReport::CharacterReport(const ui::Rect& bounds) : View(bounds) {
    setOptions(ui::ofFramed, true);
    // Added to the view's mask so that the grid's announcements are accepted.
    eventMask |= ui::evBroadcast;
}

void CharacterReport::draw() {
    uint8_t color = mapColor(reportColor);
    ui::DrawBuffer b(width());
    b.moveChar(0, ' ', color, width());
    b.moveStr(0, characterReportText(code), color);
    writeLine(0, 0, width(), 1, b);
}

void CharacterReport::handleEvent(ui::Event& event) {
    View::handleEvent(event);
    if (event.what == ui::evBroadcast && event.message.command == cmCharacterFocused) {
        code = static_cast<uint32_t>(event.message.info.number());
        drawView();
    }
}

}  // namespace accessories
