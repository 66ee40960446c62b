#pragma once
// The pocket calculator: a non-modal dialog with the display and twenty buttons.
#include <array>

#include "accessories/calculator_display.h"
#include "ui/dialog.h"

namespace accessories {

// Title characters of the buttons, four per row from the top left.
extern const std::array<uint8_t, 20> calculatorButtonKeys;

// Where button i lies in the dialog.
ui::Rect calculatorButtonBounds(int i);

class CalculatorDialog : public ui::Dialog {
public:
    CalculatorDialog();
    CalculatorDisplay* display() const { return display_; }

private:
    CalculatorDisplay* display_;
};

}  // namespace accessories
