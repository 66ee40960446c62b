/*
 * Builds the calculator from one display and a table of button characters. A pressed button
 * broadcasts cmCalculatorKey, and the display reads the key from the button's title.
 */
#include "accessories/calculator_dialog.h"

#include <string>

#include "accessories/accessory_commands.h"
#include "ui/button.h"

namespace accessories {

const std::array<uint8_t, 20> calculatorButtonKeys{
    'C', 27,  '%', 241,  // 27 shows as its glyph ←, 241 is ±
    '7', '8', '9', '/', '4', '5', '6', '*', '1', '2', '3', '-', '0', '.', '=', '+',
};

ui::Rect calculatorButtonBounds(int i) {
    // Each button is 5 columns by 2 rows. Button 6, the '9', is in column 2 of row 1 and so starts
    // at x 12, y 6.
    int x = (i % 4) * 5 + 2, y = (i / 4) * 2 + 4;
    return ui::Rect(x, y, x + 5, y + 2);
}

CalculatorDialog::CalculatorDialog() : Dialog(ui::Rect(5, 3, 29, 18), "Rechner") {
    setOptions(ui::ofFirstClick, true);
    display_ = &insert(std::make_unique<CalculatorDisplay>(ui::Rect(3, 2, 21, 3)));
    for (size_t i = 0; i < calculatorButtonKeys.size(); ++i) {
        auto b = std::make_unique<ui::Button>(calculatorButtonBounds(static_cast<int>(i)),
                                              std::string(1, static_cast<char>(calculatorButtonKeys[i])),
                                              cmCalculatorKey, ui::bfNormal | ui::bfBroadcast);
        // the display keeps the keyboard
        b->setOptions(ui::ofSelectable, false);
        insert(std::move(b));
    }
}

}  // namespace accessories
