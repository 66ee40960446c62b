#pragma once
// Double-click speed and swapped buttons: the settings, their dialog and its click tester.
#include <cstdint>
#include <string>

#include "terminal/terminal_device.h"
#include "ui/dialog.h"
#include "ui/static_text.h"

namespace ui {
class ScrollBar;
class CheckBoxes;
}  // namespace ui

namespace accessories {

// The mouse settings of the whole program, in force on the running application's terminal
// (and on any terminal they are applied to).
inline constexpr int defaultDoubleClickTicks = 8;
int doubleClickInterval();
void setDoubleClickInterval(int ticks);
bool buttonsSwapped();
void setButtonsSwapped(bool swapped);
void applyMouseSettings(term::TerminalDevice& terminal);
void resetMouseSettings();

// A strip of text the user double-clicks to try the interval: each double click turns its
// colour over.
class ClickTester : public ui::StaticText {
public:
    ClickTester(const ui::Rect& bounds, std::string caption);

    void draw() override;
    void handleEvent(ui::Event& event) override;
    ui::Palette getPalette() const override;

    bool clicked = false;
};

// Data: one 16-bit word, bit 0 the swapped-buttons flag.
class MouseSettingsDialog : public ui::Dialog {
public:
    MouseSettingsDialog();

    void handleEvent(ui::Event& event) override;
    void endModal(uint16_t command) override;

    uint16_t previousDelay;
    ui::ScrollBar* delayBar = nullptr;
    ClickTester* tester = nullptr;
    ui::CheckBoxes* swapBox = nullptr;
};

// Runs the dialog on the desktop; unless cancelled the swapped-buttons flag takes its check
// box. Returns the command that ended it.
uint16_t runMouseSettings();

}  // namespace accessories
