/*
 * Keeps the double-click speed and the swapped-buttons flag in the program state and passes
 * changes on to the running application's terminal. The dialog treats the two differently: moving
 * the bar stores and applies the speed at once, so the click tester can try it, and cancelling
 * puts the old speed back. The swap flag is read from its check box only after the dialog has
 * ended without being cancelled.
 */
#include "accessories/mouse_settings_dialog.h"

#include <array>

#include "host/program_state.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/check_boxes.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/draw_buffer.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"

namespace accessories {

namespace {

struct MouseSettings {
    int doubleClickTicks = defaultDoubleClickTicks;
    bool swapped = false;
};
MouseSettings& settings() { return host::programState().part<MouseSettings>(); }

// With no application running, a setting is only stored; applyMouseSettings can bring it to a
// terminal later.
void applyToCurrent() {
    if (ui::Application* app = ui::Application::current()) applyMouseSettings(app->terminal());
}

// Its two colours are the dialog's label colours (normal, highlighted).
constexpr std::array<uint8_t, 2> clickTesterPalette{ui::dcLabelNormal, ui::dcLabelSelected};

constexpr int minTicks = 1, maxTicks = 20;

}  // namespace

int doubleClickInterval() { return settings().doubleClickTicks; }

void setDoubleClickInterval(int ticks) {
    settings().doubleClickTicks = ticks;
    applyToCurrent();
}

bool buttonsSwapped() { return settings().swapped; }

void setButtonsSwapped(bool swapped) {
    settings().swapped = swapped;
    applyToCurrent();
}

void applyMouseSettings(term::TerminalDevice& terminal) {
    terminal.setDoubleClickTicks(settings().doubleClickTicks);
    terminal.setButtonsSwapped(settings().swapped);
}

void resetMouseSettings() {
    // A fresh MouseSettings carries the defaults: 8 ticks and buttons not swapped.
    settings() = MouseSettings{};
    applyToCurrent();
}

ClickTester::ClickTester(const ui::Rect& bounds, std::string caption) : ui::StaticText(bounds, std::move(caption)) {}

ui::Palette ClickTester::getPalette() const { return clickTesterPalette; }

void ClickTester::draw() {
    // Colour numbers count from 1 in the tester's palette: 1 is the normal label colour, 2 the
    // highlighted one.
    const uint8_t attr = mapColor(clicked ? 2 : 1);
    ui::DrawBuffer b(width());
    b.moveChar(0, ' ', attr, width());
    b.moveStr(0, getText(), attr);
    writeLine(0, 0, width(), height(), b);
}

void ClickTester::handleEvent(ui::Event& event) {
    ui::StaticText::handleEvent(event);
    if (event.what != ui::evMouseDown) return;
    if (event.mouse.doubleClick) {
        // Toggling makes each recognised double click visible, also when several follow one
        // another.
        clicked = !clicked;
        drawView();
    }
    clearEvent(event);
}

MouseSettingsDialog::MouseSettingsDialog()
    : ui::Dialog(ui::Rect(0, 0, 35, 12), "Maus - Einstellung"),
      previousDelay(static_cast<uint16_t>(doubleClickInterval())) {
    setOptions(ui::ofCentered, true);
    auto bar = std::make_unique<ui::ScrollBar>(ui::Rect(3, 4, 31, 5));
    bar->setParams(doubleClickInterval(), minTicks, maxTicks, 20, 1);
    bar->setOptions(ui::ofSelectable, true);
    // The bar goes in before its label, which needs the pointer to it.
    delayBar = &insert(std::move(bar));
    insert(std::make_unique<ui::Label>(ui::Rect(2, 2, 21, 3), "~M~aus doppel Klick", delayBar));
    tester = &insert(std::make_unique<ClickTester>(ui::Rect(3, 3, 31, 4), "Schnell    Mittel    Langsam"));
    swapBox = &insert(
        std::make_unique<ui::CheckBoxes>(ui::Rect(3, 6, 30, 7), std::vector<std::string>{"~T~ausche Maus Taster"}));
    insert(std::make_unique<ui::Button>(ui::Rect(6, 9, 16, 11), "~O~K", ui::cmOK, ui::bfDefault));
    insert(std::make_unique<ui::Button>(ui::Rect(18, 9, 28, 11), "~A~bbruch", ui::cmCancel, ui::bfNormal));
    // Puts the focus on the speed bar, although the buttons were inserted after it.
    delayBar->select();
}

void MouseSettingsDialog::handleEvent(ui::Event& event) {
    ui::Dialog::handleEvent(event);
    // The new speed counts at once, so the tester answers to it while the dialog is open.
    if (event.what == ui::evBroadcast && event.message.command == ui::cmScrollBarChanged &&
        event.message.info.refersTo(delayBar)) {
        // Goes through the setter, so the terminal uses the new interval for the very next clicks.
        setDoubleClickInterval(delayBar->value());
        clearEvent(event);
    }
}

// Only the speed needs undoing, since the swap flag has not been written yet at this point.
void MouseSettingsDialog::endModal(uint16_t command) {
    // Every way of cancelling (button, Esc, close box) comes through here.
    if (command == ui::cmCancel) setDoubleClickInterval(previousDelay);
    ui::Dialog::endModal(command);
}

uint16_t runMouseSettings() {
    ui::Application* app = ui::Application::current();
    // Without a desktop to run on, this counts as cancelled and the settings stay as they are.
    if (!app || !app->desktop()) return ui::cmCancel;
    auto dialog = std::make_unique<MouseSettingsDialog>();
    // The constructor loads the bar itself, but the check box has to be filled here before the
    // dialog runs.
    dialog->swapBox->setValue(buttonsSwapped() ? 1 : 0);
    return app->desktop()->execAndDestroy(std::move(dialog), [&](MouseSettingsDialog& d, uint16_t result) {
        // Bit 0 is the dialog's single check box.
        if (result != ui::cmCancel) setButtonsSwapped(d.swapBox->value() & 1);
    });
}

}  // namespace accessories
