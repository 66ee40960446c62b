/*
 * Draws a one-row line across a window whose end pieces join the frame on both sides. The line
 * style and colour follow the window's state, which draw looks up afresh on each call.
 */
#include "accessories/frame_divider.h"

#include "ui/group.h"
#include "ui/palette.h"

namespace accessories {

namespace {

struct DividerChars {
    uint8_t left, line, right;
};
constexpr DividerChars singleFrame{0xC3, 0xC4, 0xB4};  // ├ ─ ┤
constexpr DividerChars doubleFrame{0xC7, 0xC4, 0xB6};  // ╟ ─ ╢

}  // namespace

FrameDivider::FrameDivider(int windowWidth, int y) : View(ui::Rect(0, y, windowWidth, y + 1)) { eventMask = 0; }

void FrameDivider::draw() {
    // the same rule as the frame: double lines while the window is active and not dragged
    bool active = owner() && (owner()->state() & ui::sfActive) && !(owner()->state() & ui::sfDragging);
    const DividerChars& c = active ? doubleFrame : singleFrame;
    uint8_t attr = mapColor(active ? ui::wcFrameActive : ui::wcFramePassive);
    int w = width();
    ui::DrawBuffer b(w);
    // The fill covers the whole row, so the end pieces must be set after it.
    b.moveChar(0, c.line, attr, w);
    b.setChar(0, c.left);
    b.setChar(w - 1, c.right);
    writeLine(0, 0, w, 1, b);
}

void FrameDivider::setState(uint16_t flag, bool enable) {
    View::setState(flag, enable);
    // draw reads the owner's flags, not this view's own; the change arriving here only signals
    // that a redraw is due.
    if (flag & (ui::sfActive | ui::sfDragging)) drawView();
}

}  // namespace accessories
