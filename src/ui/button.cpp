/*
 * Draws a push button with its shadow and turns a click, its hot key, Space or the cmDefault
 * broadcast into press(), which sends the command. Buttons in one owner settle who answers
 * cmDefault by broadcast: a focused button grabs the role, and the one flagged bfDefault gives it
 * up and takes it back on release. The disabled state follows the command set, read at
 * construction and again at cmCommandSetChanged.
 */
#include "ui/button.h"

#include "ui/commands.h"
#include "ui/group.h"
#include "ui/hot_key.h"

namespace ui {

namespace {
constexpr uint8_t shadowRight = 0xDC;  // ▄
constexpr uint8_t shadowBelow = 0xDF;  // ▀
constexpr uint8_t fullBlock = 0xDB;    // beside the lower rows of a taller face
}  // namespace

Button::Button(const Rect& bounds, std::string t, uint16_t c, uint8_t f)
    : View(bounds), title(std::move(t)), command(c), flags(f), amDefault_((f & bfDefault) != 0) {
    setOptions(ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess, true);
    eventMask |= evBroadcast;
    if (!commandEnabled(command)) setInitialState(sfDisabled);
}

void Button::draw() {
    int w = width(), h = height();
    uint8_t face;
    if (state() & sfDisabled)
        face = dcButtonDisabled;
    else if (state() & sfSelected)
        face = dcButtonSelected;
    else if (amDefault_)
        face = dcButtonDefault;
    else
        face = dcButtonNormal;
    uint16_t colors = getColor(static_cast<uint16_t>(dcButtonShortcut << 8 | face));
    // Both bytes take the disabled color, so the hot key does not stand out on a button that
    // cannot be pressed.
    if (state() & sfDisabled) colors = getColor(static_cast<uint16_t>(dcButtonDisabled << 8 | dcButtonDisabled));
    uint8_t shadow = mapColor(dcButtonShadow);
    int faceWidth = w - 1;
    DrawBuffer b(w);
    for (int y = 0; y < h - 1; ++y) {
        b.moveChar(0, ' ', static_cast<uint8_t>(colors), faceWidth);
        // The title sits on the middle face row, the upper one when their number is even: height 2
        // or 3 gives row 0, height 4 gives row 1.
        if (y == (h - 2) / 2) {
            int l = cstrLength(title);
            // On a face 10 wide a centered title of length 2 starts at column 4; one longer than
            // the face comes out negative and is held at 0 below.
            int x = (flags & bfLeftJust) ? 1 : (faceWidth - l) / 2;
            b.moveCStr(x < 0 ? 0 : x, title, colors);
        }
        b.moveChar(faceWidth, y == 0 ? shadowRight : fullBlock, shadow, 1);
        writeLine(0, y, w, 1, b);
    }
    b.moveChar(0, ' ', shadow, 1);
    b.moveChar(1, shadowBelow, shadow, w - 1);
    writeLine(0, h - 1, w, 1, b);
}

void Button::press() {
    // Sent ahead of the command, so histories are recorded before anything acts on it.
    message(owner(), evBroadcast, cmRecordHistory);
    if (flags & bfBroadcast)
        message(owner(), evBroadcast, command, this);
    else
        putEvent(Event::command(command, this));
}

void Button::takeDefault(bool enable) {
    // The bfDefault button changes only through the broadcasts of others, so its own focus neither
    // takes nor drops the role.
    if (flags & bfDefault) return;
    message(owner(), evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault_ = enable;
    drawView();
}

void Button::setState(uint16_t flag, bool enable) {
    View::setState(flag, enable);
    if (flag & (sfSelected | sfActive | sfDisabled)) drawView();
    if (flag & sfFocused) takeDefault(enable);
}

void Button::handleEvent(Event& event) {
    if (event.what == evMouseDown && (state() & sfDisabled)) {
        clearEvent(event);
        return;
    }
    View::handleEvent(event);
    switch (event.what) {
    case evMouseDown: {
        // pressed where the button goes up, wherever the mouse went meanwhile
        while (mouseEvent(event, evMouseMove)) {}
        if (mouseInView(event.mouse.where)) press();
        clearEvent(event);
        break;
    }
    case evKeyDown: {
        uint8_t c = hotKey(title);
        Group* o = owner();
        // Alt with the hot key works in any phase, the plain letter only after the focused view
        // has left it, and Space only on the focused button.
        bool hit = (c && event.keyDown.keyCode == altCode(c)) ||
                   (c && o && o->phase() == Group::phPostProcess && upperCase(event.keyDown.charCode) == c &&
                    event.keyDown.charCode != 0) ||
                   ((state() & sfFocused) && event.keyDown.charCode == ' ');
        if (hit && !(state() & sfDisabled)) {
            press();
            clearEvent(event);
        }
        break;
    }
    case evBroadcast:
        switch (event.message.command) {
        case cmDefault:
            if (amDefault_ && !(state() & sfDisabled)) {
                press();
                clearEvent(event);
            }
            break;
        case cmGrabDefault:
        case cmReleaseDefault:
            if (flags & bfDefault) {
                amDefault_ = event.message.command == cmReleaseDefault;
                drawView();
            }
            break;
        case cmCommandSetChanged:
            // True when the two disagree: command enabled but button disabled, or the reverse.
            if (commandEnabled(command) == ((state() & sfDisabled) != 0))
                setState(sfDisabled, !commandEnabled(command));
            break;
        default: break;
        }
        break;
    default: break;
    }
}

}  // namespace ui
