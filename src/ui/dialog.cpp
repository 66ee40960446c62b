/*
 * Turns keys into commands for a window that can run modally. Esc posts cmCancel, which comes back
 * through handleEvent as a command and ends a modal dialog; Enter is broadcast as cmDefault to the
 * views inside.
 */
#include "ui/dialog.h"

#include "terminal/key_codes.h"
#include "ui/commands.h"

namespace ui {

Dialog::Dialog(const Rect& bounds, std::string t) : Window(bounds, std::move(t), wnNoNumber) {
    flags = wfMove | wfClose;
    palette = wpGrayWindow;
}

Palette Dialog::getPalette() const { return dialogPalette; }

void Dialog::handleEvent(Event& event) {
    // The window goes first, so a view inside that uses up Enter or Esc keeps the dialog from
    // acting on it too.
    Window::handleEvent(event);
    switch (event.what) {
    case evKeyDown:
        if (event.keyDown.keyCode == term::kbEsc) {
            putEvent(Event::command(cmCancel, this));
            clearEvent(event);
        } else if (event.keyDown.keyCode == term::kbEnter) {
            message(this, evBroadcast, cmDefault);
            clearEvent(event);
        }
        break;
    case evCommand:
        switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
            // When not modal, the command stays uncleared for others.
            if (state() & sfModal) {
                endModal(event.message.command);
                clearEvent(event);
            }
            break;
        default: break;
        }
        break;
    default: break;
    }
}

bool Dialog::valid(uint16_t command) {
    // leaving without keeping anything needs no one's consent
    if (command == cmCancel) return true;
    return Window::valid(command);
}

}  // namespace ui
