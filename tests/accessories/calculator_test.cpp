// The pocket calculator: chained arithmetic, percent, sign, error state, the display's
// layout, and the dialog on a desktop (buttons, keys, several calculators).
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "accessories/calculator_dialog.h"
#include "accessories/calculator_display.h"
#include "accessory_app.h"
#include "text/cp437_literal.h"

using accessories::CalculatorDisplay;

namespace {

using namespace cp437::literals;

// Feeds each byte to calculatorKey: "\x1b" Esc, "\b" backspace, "\r" Enter, "\xf1" ±.
std::string afterKeys(const std::string& keys) {
    CalculatorDisplay d(ui::Rect(0, 0, 18, 1));
    for (char c : keys) d.calculatorKey(static_cast<uint8_t>(c));
    return d.text();
}

struct KeyCase {
    const char* keys;
    const char* shown;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

class CalculatorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CalculatorKeys, ShowAfterKeys) { EXPECT_EQ(afterKeys(GetParam().keys), GetParam().shown) << GetParam().keys; }

INSTANTIATE_TEST_SUITE_P(Chaining, CalculatorKeys,
                         ::testing::Values(KeyCase{"7+8=", "15"}, KeyCase{"7+8=*2=", "30"},
                                           KeyCase{"2+3*4=", "20"},  // left to right, no precedence
                                           KeyCase{"2+*3=", "6"},    // a second operator only replaces the first
                                           KeyCase{"7+8=9", "9"},    // a digit after a result starts a new number
                                           KeyCase{"7+8=9+1=", "10"}, KeyCase{"7+8\r", "15"},  // Enter is "="
                                           KeyCase{"1/3=*3=", "0.9999999999"}));  // the shown value is what chains on

INSTANTIATE_TEST_SUITE_P(
    Formatting, CalculatorKeys,
    ::testing::Values(KeyCase{"1/3=", "0.3333333333"}, KeyCase{"7/9=", "0.7777777778"},  // rounded, not cut
                      KeyCase{"1/8=", "0.125"},                                          // trailing zeros go
                      KeyCase{"10/4=", "2.5"}, KeyCase{"6/2=", "3"},                     // and then the point
                      KeyCase{"3-5=", "-2"},
                      KeyCase{"0.00000000001-0.00000000003=",
                              "0"},  // a negative rest under the last decimal shows 0, not -0
                      KeyCase{"99999999999999/8=", "12499999999999."}));  // cut to fifteen characters

INSTANTIATE_TEST_SUITE_P(Percent, CalculatorKeys,
                         ::testing::Values(KeyCase{"200+5%", "210"}, KeyCase{"200-5%", "190"}, KeyCase{"200*5%", "10"},
                                           KeyCase{"200/5%", "4000"},
                                           KeyCase{"5%", "5"}));  // nothing pending: nothing computed

INSTANTIATE_TEST_SUITE_P(
    Entry, CalculatorKeys,
    ::testing::Values(KeyCase{"1234567890123456", "123456789012345"},  // a sixteenth digit is dropped
                      KeyCase{"1.2.3", "1.23"},                        // a second point is ignored
                      KeyCase{".5+1=", "1.5"}, KeyCase{"007", "7"},
                      KeyCase{"7\b", "0"},                           // backspace on one digit leaves 0
                      KeyCase{"75\b", "7"}, KeyCase{"75\x1b", "7"},  // Esc is backspace
                      KeyCase{"5±"_cp.data(), "-5"}, KeyCase{"5_", "-5"}, KeyCase{"5±±"_cp.data(), "5"},
                      KeyCase{"5±+2="_cp.data(), "-3"}, KeyCase{"12c", "0"}));  // c clears as C does

INSTANTIATE_TEST_SUITE_P(Errors, CalculatorKeys,
                         ::testing::Values(KeyCase{"5/0=", "Error"},
                                           KeyCase{"5/0=7+1=±\b"_cp.data(), "Error"},  // only C leaves the error
                                           KeyCase{"5/0=C", "0"}, KeyCase{"5/0=C2+2=", "4"},
                                           KeyCase{"999999999999999*10=", "Error"},
                                           KeyCase{"100000000000000*10=", "Error"},  // exactly 10^15
                                           KeyCase{"99999999999999*10=", "999999999999990"},
                                           KeyCase{"999999999999999±-1="_cp.data(), "Error"}));

TEST(CalculatorDisplayState, ClearSetsTheFieldsAndKeepsTheOperand) {
    CalculatorDisplay d(ui::Rect(0, 0, 18, 1));
    for (char c : "42+5±"_cp) d.calculatorKey(static_cast<uint8_t>(c));
    d.calculatorKey('C');
    EXPECT_EQ(d.status, accessories::csFirst);
    EXPECT_EQ(d.number, "0");
    EXPECT_EQ(d.sign, ' ');
    EXPECT_EQ(d.pendingOperator, '=');
    EXPECT_EQ(d.operand, 42);
}

// ---- cross-check against bc ----

bool haveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string runCommand(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
}

// bc's answer written as the calculator writes numbers: no trailing zeros or point,
// a zero before a leading point.
std::string asShown(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s.rfind("-.", 0) == 0)
        s.insert(1, "0");
    else if (s.rfind(".", 0) == 0)
        s.insert(0, "0");
    if (s == "-0" || s.empty()) s = "0";
    return s;
}

// r(x): x rounded half away from zero to the ten decimals the display keeps.
const char* const bcPrelude = "scale=20\n"
                              "define r(x) { auto s, y; s = scale; scale = 10;"
                              " if (x < 0) { y = (x - 0.00000000005) / 1 } else { y = (x + 0.00000000005) / 1 };"
                              " scale = s; return (y); }\n";

struct BcCase {
    const char* keys;
    const char* bc;  // the same chain for bc, each shown result rounded
};

TEST(CalculatorAgainstBc, ChainedOperationsMatch) {
    if (!haveTool("bc")) GTEST_SKIP() << "bc is not installed";
    const BcCase cases[] = {
        {"12.5+7.25*3-4/8=", "r(r(r(r(12.5+7.25)*3)-4)/8)"},
        {"1/7*7=", "r(r(1/7)*7)"},
        {"2/3+1/3=", "r(r(r(2/3)+1)/3)"},
        {"100-0.01*3/7=", "r(r(r(100-0.01)*3)/7)"},
        {"5-12*3.5=", "r(r(5-12)*3.5)"},
        {"9999*9999=", "r(9999*9999)"},
        {"3.14159*2.71828/1.41421=", "r(r(3.14159*2.71828)/1.41421)"},
        {"2±/8="_cp.data(), "r(-2/8)"},
        {"1000/3-333=", "r(r(1000/3)-333)"},
        {"0.5*0.5*0.5*0.5=", "r(r(r(0.5*0.5)*0.5)*0.5)"},
        {"123456789*1000000=", "r(123456789*1000000)"},
        {"7-7.5/3=", "r(r(7-7.5)/3)"},
    };
    for (const BcCase& c : cases) {
        std::string program = std::string(bcPrelude) + c.bc + "\n";
        std::string answer = runCommand("printf '%s' '" + program + "' | bc -q");
        ASSERT_FALSE(answer.empty()) << c.bc;
        EXPECT_EQ(afterKeys(c.keys), asShown(answer)) << c.keys << "  bc: " << c.bc << " = " << answer;
    }
}

// ---- the dialog on a desktop ----

// The dialog lies at (5,3) of the desktop, which starts on screen row 1.
constexpr int dialogX = 5, dialogY = 4;
constexpr int displayX = dialogX + 3, displayY = dialogY + 2;

// The face of button i shows its character one column in from its left edge.
ui::Point buttonFace(int i) { return {dialogX + (i % 4) * 5 + 2 + 1, dialogY + (i / 4) * 2 + 4}; }

// The buttons' characters as they stand, row by row.
const char* const buttonRows[5] = {"C\x1B%±"_cp.data(), "789/", "456*", "123-", "0.=+"};

int buttonIndex(char c) {
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 4; ++k)
            if (buttonRows[r][k] == c) return r * 4 + k;
    return -1;
}

class CalculatorDialogTest : public acctest::AccessoryFixture {
protected:
    std::string display() { return cells(displayX, displayY, 18); }
    // What the display shows, without the padding.
    std::string shown() {
        std::string s = display();
        size_t b = s.find_first_not_of(' ');
        size_t e = s.find_last_not_of(' ');
        return b == std::string::npos ? "" : s.substr(b, e - b + 1);
    }
    void click(const std::string& buttons) {
        for (char c : buttons) {
            ui::Point p = buttonFace(buttonIndex(c));
            script().mouseClick(p.x, p.y);
        }
    }
};

TEST_F(CalculatorDialogTest, OpensAtItsPlaceWithTwentyButtonsAndShowsZero) {
    script().key(term::kbAltF4).call([&] {
        EXPECT_EQ(windowCount(), 1);
        EXPECT_NE(row(dialogY).find(" Rechner "), std::string::npos);
        EXPECT_EQ(static_cast<uint8_t>(row(dialogY)[dialogX]), 0xC9);            // ╔ at the top left
        EXPECT_EQ(static_cast<uint8_t>(row(dialogY + 14)[dialogX + 23]), 0xBC);  // ╝ at the bottom right
        // sign column 15, digit column 16, column 17 blank
        EXPECT_EQ(display(), std::string(16, ' ') + "0 ");
        for (int x = 0; x < 18; ++x) EXPECT_EQ(attr(displayX + x, displayY), 0x1E) << x;  // input-line colour
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 4; ++k) {
                ui::Point p = buttonFace(r * 4 + k);
                EXPECT_EQ(row(p.y)[static_cast<size_t>(p.x)], buttonRows[r][k]) << r << "," << k;
            }
    });
    runScript();
}

TEST_F(CalculatorDialogTest, DisplayPlacesSignAndNumberAtTheRight) {
    script().key(term::kbAltF4).typeText("123456789012345").call([&] { EXPECT_EQ(display(), "  123456789012345 "); });
    script().typeText("±"_cp).call([&] { EXPECT_EQ(display(), " -123456789012345 "); });
    script().typeText("C5/0=").call([&] { EXPECT_EQ(display(), std::string(12, ' ') + "Error "); });
    runScript();
}

struct ClickCase {
    const char* buttons;  // '\x1b' is the ← button, '\xf1' the ± button
    const char* shown;
};

// Together these press every one of the twenty buttons.
const ClickCase clickCases[] = {
    {"7+8=", "15"}, {"12\x1b", "1"},   {"5±"_cp.data(), "-5"}, {"200+5%", "210"},
    {"5/0=C", "0"}, {"1.5*4-3=", "3"}, {"96", "96"},
};

TEST_F(CalculatorDialogTest, ClickingButtonsActsAsTypingTheirCharacters) {
    for (const ClickCase& c : clickCases) {
        script().key(term::kbAltF4);
        click(c.buttons);
        script().call([&, c] { EXPECT_EQ(shown(), c.shown) << "clicked " << c.buttons; }).key(term::kbF9);
        script().key(term::kbAltF4).typeText(c.buttons);
        script().call([&, c] { EXPECT_EQ(shown(), c.shown) << "typed " << c.buttons; }).key(term::kbF9);
    }
    script().call([&] { EXPECT_EQ(windowCount(), 0); });
    runScript();
}

TEST_F(CalculatorDialogTest, EnterIsEqualsAndEscIsBackspaceWithoutClosing) {
    script().key(term::kbAltF4).typeText("7+8").key(term::kbEnter).call([&] { EXPECT_EQ(shown(), "15"); });
    script().typeText("123").key(term::kbEsc).key(term::kbBack).call([&] {
        EXPECT_EQ(shown(), "1");
        EXPECT_EQ(windowCount(), 1);
    });
    // Tab does not move the focus off the display
    script().key(term::kbTab).typeText("4").call([&] { EXPECT_EQ(shown(), "14"); });
    script().key(term::kbF9).call([&] { EXPECT_EQ(windowCount(), 0); });
    runScript();
}

TEST_F(CalculatorDialogTest, EachCalculatorKeepsItsOwnState) {
    script().key(term::kbAltF4).typeText("12+").key(term::kbAltF4).typeText("7*").call([&] {
        EXPECT_EQ(windowCount(), 2);
        EXPECT_EQ(shown(), "7");
    });
    script().key(term::kbF9).call([&] {
        EXPECT_EQ(windowCount(), 1);
        EXPECT_EQ(shown(), "12");  // the first one is shown again, unchanged
    });
    script().typeText("3=").call([&] { EXPECT_EQ(shown(), "15"); });
    runScript();
}

TEST_F(CalculatorDialogTest, TheClickThatActivatesAPassiveCalculatorAlsoPresses) {
    // the calendar covers the calculator's top; the "1" button (row 14) stays visible
    terminal.clock().setNow(host::LocalTime{1994, 1, 15});
    script().key(term::kbAltF4).typeText("5").key(term::kbAltF5);
    ui::Point one = buttonFace(buttonIndex('1'));
    script().mouseClick(one.x, one.y).call([&] {
        auto* front = dynamic_cast<accessories::CalculatorDialog*>(app->desktop()->current());
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->display()->text(), "51");
    });
    runScript();
}

}  // namespace
