/*
 * Works out the calculator's keys and shows the result. Typed keys and button broadcasts both end
 * in calculatorKey, which edits the number as text and passes operators to applyOperator. An
 * operator first carries out the one waiting before it, then waits itself, so 2 + 3 * 4 = gives
 * 20. The status decides whether a digit starts a new number, extends the current one or is
 * ignored after an error.
 */
#include "accessories/calculator_display.h"

#include <array>
#include <charconv>
#include <cmath>

#include "accessories/accessory_commands.h"
#include "ui/button.h"
#include "ui/group.h"

namespace accessories {

namespace {

constexpr size_t maxFixedLength = 26;  // 15 digits, the point, 10 decimals
constexpr uint8_t signKey = 241;       // ±
constexpr uint8_t keyBackspace = 8, keyEsc = 27, keyReturn = 13;

// Dialog entry 19: the input-line colours.
constexpr std::array<uint8_t, 1> displayPalette{19};

bool isOperator(uint8_t c) {
    switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '=':
    case '%':
    case keyReturn: return true;
    default: return false;
    }
}

uint8_t capital(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 'a' + 'A') : c; }

}  // namespace

CalculatorDisplay::CalculatorDisplay(const ui::Rect& bounds) : View(bounds) {
    setOptions(ui::ofSelectable, true);
    eventMask = ui::evMouseDown | ui::evKeyDown | ui::evBroadcast;
    clear();
}

ui::Palette CalculatorDisplay::getPalette() const { return displayPalette; }

// operand may keep its old value: with '=' pending it is not used before applyOperator sets it
// again.
void CalculatorDisplay::clear() {
    status = csFirst;
    number = "0";
    sign = ' ';
    pendingOperator = '=';
}

// Called before each edit of the number. After a result or an operator it starts again from 0;
// while a number is being typed it changes nothing.
void CalculatorDisplay::beginEntry() {
    if (status != csFirst) return;
    status = csValid;
    number = "0";
    sign = ' ';
}

void CalculatorDisplay::showError() {
    status = csError;
    number = "Error";
    sign = ' ';
}

void CalculatorDisplay::showValue(double r) {
    // no finite result can come from fifteen-digit inputs, but never show "inf"
    if (!std::isfinite(r)) {
        showError();
        return;
    }
    std::array<char, 400> buf{};  // the widest double in fixed notation fits
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), r, std::chars_format::fixed, 10);
    std::string s(buf.data(), res.ptr);
    sign = ' ';
    if (!s.empty() && s.front() == '-') {
        s.erase(0, 1);
        sign = '-';
    }
    // The sign is already off, so this limits the digits before the point to 15: a result of
    // 1000000000000000 is 27 characters long here and becomes an error.
    if (s.size() > maxFixedLength) {
        showError();
        return;
    }
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s.empty()) s = "0";
    // a tiny negative rest rounds to zero: show 0, not -0
    if (s == "0") sign = ' ';
    // Surplus decimals are cut, not rounded, and the point takes one of the 15 places: 1000000 / 3
    // shows 333333.33333333.
    number = s.substr(0, maxDigits);
}

double CalculatorDisplay::displayValue() const {
    std::string s = number;
    if (!s.empty() && s.back() == '.') s.pop_back();
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    // Text that is not wholly a number, such as "Error", counts as 0.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return 0;
    return sign == '-' ? -v : v;
}

std::string CalculatorDisplay::text() const { return sign == '-' ? "-" + number : number; }

void CalculatorDisplay::applyOperator(uint8_t c) {
    // Without a newly typed number nothing is computed and the new operator just replaces the
    // waiting one: 5 + - 3 = gives 2.
    if (status == csValid) {
        // Set before the computation, because showError must be able to replace it with csError.
        status = csFirst;
        double r = displayValue();
        // After + or - the percentage is taken of the first operand: 200 + 10 % adds 20 and shows
        // 220. After * or / the number is simply divided by 100.
        if (c == '%') {
            if (pendingOperator == '+' || pendingOperator == '-')
                r = operand * r / 100;
            else if (pendingOperator == '*' || pendingOperator == '/')
                r = r / 100;
        }
        switch (pendingOperator) {
        case '+': showValue(operand + r); break;
        case '-': showValue(operand - r); break;
        case '*': showValue(operand * r); break;
        case '/':
            if (r == 0)
                showError();
            else
                showValue(operand / r);
            break;
        default: break;  // "=", "%" and Enter compute nothing
        }
    }
    pendingOperator = c;
    // Read back from the display, so chains go on with the shown digits: 2 / 3 * 3 = gives
    // 2.0000000001.
    operand = displayValue();
}

void CalculatorDisplay::calculatorKey(uint8_t c) {
    c = capital(c);
    if (status == csError && c != 'C') return;
    if (c >= '0' && c <= '9') {
        beginEntry();
        if (number == "0") number.clear();
        if (number.size() < maxDigits) number.push_back(static_cast<char>(c));
    } else if (c == '.') {
        beginEntry();
        if (number.find('.') == std::string::npos && number.size() < maxDigits) number.push_back('.');
    } else if (c == keyBackspace || c == keyEsc) {
        beginEntry();
        if (number.size() <= 1)
            number = "0";
        else
            number.pop_back();
    } else if (c == '_' || c == signKey) {
        // Does not begin an entry, so it also flips the sign of a result.
        sign = sign == '-' ? ' ' : '-';
    } else if (isOperator(c)) {
        applyOperator(c);
    } else if (c == 'C') {
        clear();
    }
    drawView();
}

// The sender is looked up among the dialog's children, and its title is read only if it is one of
// their buttons. Otherwise the answer is 0, a key that calculatorKey ignores.
uint8_t CalculatorDisplay::buttonCharacter(const ui::View* sender) const {
    if (!owner() || !sender) return 0;
    for (ui::View* v : owner()->children()) {
        auto* b = dynamic_cast<ui::Button*>(v);
        if (b && b == sender && !b->title.empty()) return static_cast<uint8_t>(b->title.front());
    }
    return 0;
}

void CalculatorDisplay::handleEvent(ui::Event& event) {
    View::handleEvent(event);
    if (event.what == ui::evKeyDown) {
        calculatorKey(event.keyDown.charCode);
        clearEvent(event);
    } else if (event.what == ui::evBroadcast && event.message.command == cmCalculatorKey) {
        calculatorKey(buttonCharacter(event.message.info.view()));
        clearEvent(event);
    }
}

void CalculatorDisplay::draw() {
    uint8_t color = mapColor(1);
    ui::DrawBuffer b(width());
    b.moveChar(0, ' ', color, width());
    // Right-aligned with one blank at the end; the sign sits directly before the first digit.
    int x = width() - static_cast<int>(number.size()) - 2;
    b.moveChar(x, static_cast<uint8_t>(sign), color, 1);
    b.moveStr(x + 1, number, color);
    writeLine(0, 0, width(), 1, b);
}

}  // namespace accessories
