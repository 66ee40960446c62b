#pragma once
// The calculator's one-line display and its state: chains operations left to right,
// with a percent and a sign key, in floating point.
#include <cstdint>
#include <string>

#include "ui/view.h"

namespace accessories {

enum CalculatorStatus : uint8_t {
    csFirst = 0,  // the next digit starts a new number
    csValid = 1,  // a number is being typed
    csError = 2,  // only C leaves this
};

class CalculatorDisplay : public ui::View {
public:
    static constexpr size_t maxDigits = 15;

    explicit CalculatorDisplay(const ui::Rect& bounds);

    // A typed character or a pressed button's title character.
    void calculatorKey(uint8_t c);
    void clear();
    void beginEntry();
    void showValue(double r);
    void showError();
    // sign + number as a number.
    double displayValue() const;

    // What the display shows, e.g. "-12.5" or "Error".
    std::string text() const;

    void draw() override;
    void handleEvent(ui::Event& event) override;
    ui::Palette getPalette() const override;

    uint8_t status = csFirst;
    std::string number = "0";
    char sign = ' ';
    uint8_t pendingOperator = '=';
    double operand = 0;

private:
    void applyOperator(uint8_t c);
    uint8_t buttonCharacter(const ui::View* sender) const;
};

}  // namespace accessories
