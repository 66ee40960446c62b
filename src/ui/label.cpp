/*
 * Draws a caption tied to another view and hands the focus to that view on a click or hot key. On
 * focus broadcasts it compares the linked view's state with the one last drawn and redraws only
 * when they differ. The link may be null; clicks and hot keys are then still used up.
 */
#include "ui/label.h"

#include "ui/commands.h"
#include "ui/group.h"
#include "ui/hot_key.h"

namespace ui {

Label::Label(const Rect& bounds, std::string t, View* l) : StaticText(bounds, std::move(t)), link(l) {
    setOptions(ofPreProcess | ofPostProcess, true);
    eventMask |= evBroadcast;
}

void Label::draw() {
    uint16_t colors =
        getColor(static_cast<uint16_t>(dcLabelShortcut << 8 | (light_ ? dcLabelSelected : dcLabelNormal)));
    DrawBuffer b(width());
    b.moveChar(0, ' ', static_cast<uint8_t>(colors), width());
    b.moveCStr(1, text, colors);
    writeLine(0, 0, width(), 1, b);
    if (height() > 1) {
        b.moveChar(0, ' ', static_cast<uint8_t>(colors), width());
        writeLine(0, 1, width(), height() - 1, b);
    }
}

void Label::focusLink(Event& event) {
    // A disabled or unselectable link gets no focus, yet the event is cleared all the same.
    if (link && (link->options() & ofSelectable) && !(link->state() & sfDisabled)) link->focus();
    clearEvent(event);
}

void Label::handleEvent(Event& event) {
    StaticText::handleEvent(event);
    switch (event.what) {
    case evMouseDown: focusLink(event); break;
    case evKeyDown: {
        uint8_t c = hotKey(text);
        Group* o = owner();
        // Alt with the letter works in either phase. The bare letter waits for post-processing, so
        // a focused input line can take it as typing first.
        if (c && (event.keyDown.keyCode == altCode(c) ||
                  (o && o->phase() == Group::phPostProcess && event.keyDown.charCode != 0 &&
                   upperCase(event.keyDown.charCode) == c)))
            focusLink(event);
        break;
    }
    case evBroadcast:
        if ((event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus) && link) {
            bool light = (link->state() & sfFocused) != 0;
            if (light != light_) {
                light_ = light;
                drawView();
            }
        }
        break;
    default: break;
    }
}

}  // namespace ui
