/*
 * Keeps the held buttons, last position and modifiers between reports and builds events from them.
 * Presses and moves set the time of the next auto-repeat, which the caller waits for with
 * msUntilAuto() and collects with tick(), using one clock throughout.
 */
#include "terminal/mouse_tracker.h"

#include <algorithm>

namespace term {

uint8_t MouseTracker::buttonFor(int reported) const {
    uint8_t b = reported == 0 ? mbLeftButton : reported == 2 ? mbRightButton : 0;
    // The XOR turns 1 into 2 and back; without the test for b, an ignored button's 0 would become
    // both.
    if (swapped_ && b) b ^= mbLeftButton | mbRightButton;
    return b;
}

InputEvent MouseTracker::event(InputKind kind, uint8_t buttons) const {
    InputEvent e;
    e.kind = kind;
    e.x = x_;
    e.y = y_;
    e.buttons = buttons;
    e.shiftState = shiftState_;
    return e;
}

void MouseTracker::report(const MouseReport& r, int64_t nowMs, std::vector<InputEvent>& out) {
    if (r.button & 64) {
        // Buttons 4 and 5 (reported as 64 and 65) are the wheel: a notch each press. The
        // sideways wheel (66, 67) scrolls nothing here.
        if (!r.press || r.motion || (r.button & 2)) return;
        InputEvent e;
        e.kind = InputKind::MouseWheel;
        e.x = r.x;
        e.y = r.y;
        e.shiftState = r.shiftState;
        e.buttons = held_;
        e.wheel = (r.button & 1) ? 1 : -1;
        out.push_back(e);
        return;
    }
    shiftState_ = r.shiftState;
    if (r.motion) {
        // Motion within the same cell gives no event and does not delay the auto-repeat.
        if (!held_ || (r.x == x_ && r.y == y_)) return;
        x_ = r.x;
        y_ = r.y;
        // A move never shortens the first delay: pressed at 0, a move at 100 leaves 440, one at
        // 430 makes it 485.
        nextAutoMs_ = std::max(nextAutoMs_, nowMs + autoRepeatMs);
        out.push_back(event(InputKind::MouseMove, held_));
        return;
    }
    if (r.press) {
        const uint8_t b = buttonFor(r.button);
        if (!b) return;
        x_ = r.x;
        y_ = r.y;
        // Ticks of 1/18.2 s: elapsed * 18.2 / 1000 <= ticks.
        const bool doubleClick = b == lastDownButton_ && lastDownMs_ != std::numeric_limits<int64_t>::min() &&
                                 (nowMs - lastDownMs_) * 182 <= int64_t{doubleClickTicks_} * 10000;
        lastDownButton_ = b;
        // A third click starts over instead of making another double click.
        lastDownMs_ = doubleClick ? std::numeric_limits<int64_t>::min() : nowMs;
        held_ |= b;
        nextAutoMs_ = nowMs + autoDelayMs;
        InputEvent e = event(InputKind::MouseDown, held_);
        // With 8 ticks the limit is 80000: 439 ms (79898) is a double click, 440 ms (80080) is
        // not.
        e.doubleClick = doubleClick;
        out.push_back(e);
        return;
    }
    // Button 3 names no button, so it releases all that are held.
    const uint8_t released = r.button == 3 ? held_ : buttonFor(r.button);
    if (!(held_ & released)) return;
    held_ &= static_cast<uint8_t>(~released);
    x_ = r.x;
    y_ = r.y;
    out.push_back(event(InputKind::MouseUp, released));
}

int MouseTracker::msUntilAuto(int64_t nowMs) const {
    if (!held_) return -1;
    return static_cast<int>(std::max<int64_t>(0, nextAutoMs_ - nowMs));
}

void MouseTracker::tick(int64_t nowMs, std::vector<InputEvent>& out) {
    if (!held_ || nowMs < nextAutoMs_) return;
    // Counted from now, so a late call gives one repeat, not a burst.
    nextAutoMs_ = nowMs + autoRepeatMs;
    out.push_back(event(InputKind::MouseAuto, held_));
}

}  // namespace term
