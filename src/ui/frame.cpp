/*
 * Draws a window's border row by row and turns mouse presses on it into commands or drags. Title,
 * flags, number and limits are asked of the owning window each time, so the frame keeps no copy
 * that could go stale. Close and zoom are not carried out here: they are queued as commands
 * addressed to the window, while moving and resizing run inside its dragView.
 */
#include "ui/frame.h"

#include <algorithm>
#include <string>

#include "ui/commands.h"
#include "ui/group.h"
#include "ui/window.h"

namespace ui {

namespace {

// Character codes of CP437 box drawing, one set for each line style.
struct LineSet {
    uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr LineSet singleLines{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};
constexpr LineSet doubleLines{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};

constexpr uint8_t closeMark = 0xFE;   // ■
constexpr uint8_t zoomMark = 0x18;    // ↑
constexpr uint8_t unzoomMark = 0x12;  // ↕

// The window number ends at column right; a number of several digits grows to the left.
void putNumber(DrawBuffer& b, int right, int number, uint8_t attr) {
    const std::string digits = std::to_string(number);
    // With right at 20, the number 12 starts at column 19 and ends at 20.
    b.moveStr(right + 1 - static_cast<int>(digits.size()), digits, attr);
}

}  // namespace

Frame::Frame(const Rect& bounds) : View(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    // Only presses arrive as events of their own; the moves that follow are fetched by the loop in
    // handleEvent.
    eventMask = evMouseDown;
}

// nullptr without an owner or when the owner is another kind of group; draw and handleEvent both
// check for it.
Window* Frame::window() const { return dynamic_cast<Window*>(owner()); }

void Frame::draw() {
    Window* win = window();
    // A window being dragged counts as passive here, so it shows single lines and no icons until
    // the drag ends.
    bool active = owner() && (owner()->state() & sfActive) && !(owner()->state() & sfDragging);
    const LineSet& l = active ? doubleLines : singleLines;
    uint8_t color = active ? wcFrameActive : wcFramePassive;
    uint8_t attr = mapColor(color);
    int w = width(), h = height();
    DrawBuffer b(w);

    b.moveChar(0, l.horizontal, attr, w);
    b.setChar(0, l.topLeft);
    b.setChar(w - 1, l.topRight);
    // At width 40 the title gets 28 columns and its two blanks make 30, which centred fill columns
    // 5 to 34: just between the close icon at 2 to 4 and the zoom icon at 35 to 37.
    const std::string title = win && w > 10 ? win->getTitle(w - 12) : std::string();
    if (win && !title.empty() && win->titleIsUtf8()) {
        // Cut to its room as CP437 titles are: a wide character cut in half is a blank.
        DrawBuffer t(w - 10);
        const int columns = std::min(t.moveUtf8(0, " " + title + " ", attr, attr), t.size());
        const int left = (w - columns) / 2;
        for (int i = 0; i < columns; ++i) b[left + i] = t[i];
    } else if (!title.empty()) {
        std::string t = " " + title + " ";
        if (static_cast<int>(t.size()) > w - 10) t = t.substr(0, static_cast<size_t>(w - 10));
        b.moveStr((w - static_cast<int>(t.size())) / 2, t, attr);
    }
    if (win && active) {
        // The low byte colours the brackets, the high byte the mark between the tildes.
        uint16_t icons = static_cast<uint16_t>(mapColor(wcFrameIcons) << 8 | attr);
        if (win->flags & wfClose) b.moveCStr(closeIconLeft, std::string("[~") + char(closeMark) + "~]", icons);
        // handleEvent tests the same width, so a zoom icon that is not drawn cannot be clicked;
        // change both together.
        bool zoomShown = (win->flags & wfZoom) && w >= 12;
        if (zoomShown)
            b.moveCStr(zoomIconLeft(), std::string("[~") + char(win->isZoomed() ? unzoomMark : zoomMark) + "~]", icons);
        // At width 40 the last digit stands in column 37, or in 33 when the zoom icon takes 35 to
        // 37.
        if (win->number > 0) putNumber(b, w - 3 - (zoomShown ? 4 : 0), win->number, attr);
    } else if (win && win->number > 0) {
        putNumber(b, w - 3, win->number, attr);
    }
    writeLine(0, 0, w, 1, b);

    b.moveChar(0, ' ', attr, w);
    b.setChar(0, l.vertical);
    b.setChar(w - 1, l.vertical);
    // One buffer row is repeated for all rows between top and bottom; a frame of height 2 has
    // none.
    if (h > 2) writeLine(0, 1, w, h - 2, b);

    b.moveChar(0, l.horizontal, attr, w);
    b.setChar(0, l.bottomLeft);
    b.setChar(w - 1, l.bottomRight);
    if (h > 1) writeLine(0, h - 1, w, 1, b);
}

// The line style follows the owner's active and dragging states, so either change redraws.
void Frame::setState(uint16_t flag, bool enable) {
    uint16_t old = state();
    View::setState(flag, enable);
    // Group::setState changes its own state before passing these flags on, so draw already finds
    // the owner's new state here.
    if ((flag & (sfActive | sfDragging)) && state() != old) drawView();
}

void Frame::handleEvent(Event& event) {
    View::handleEvent(event);
    Window* win = window();
    if (event.what != evMouseDown || !win) return;
    Point p = makeLocal(event.mouse.where);
    int w = width(), h = height();
    bool active = (win->state() & sfActive) != 0;
    auto trackIcon = [&](int left, uint16_t command) {
        Rect icon(left, 0, left + 3, 1);
        bool inside = true;
        while (mouseEvent(event, evMouseMove)) inside = icon.contains(makeLocal(event.mouse.where));
        // The event that ended the loop may lie elsewhere than the last move, so its position
        // decides: leaving the icon before letting go sends nothing.
        inside = icon.contains(makeLocal(event.mouse.where));
        if (inside) putEvent(Event::command(command, win));
    };
    Group* limitsOwner = win->owner();
    Rect limits = limitsOwner ? limitsOwner->getExtent() : Rect(0, 0, 0x7FFF, 0x7FFF);
    Point minSize, maxSize;
    win->sizeLimits(minSize, maxSize);

    if (p.y == 0) {
        if (active && (win->flags & wfClose) && p.x >= closeIconLeft && p.x < closeIconLeft + 3) {
            trackIcon(closeIconLeft, cmClose);
        } else if (active && (win->flags & wfZoom) && w >= 12 && p.x >= zoomIconLeft() && p.x < zoomIconLeft() + 3) {
            trackIcon(zoomIconLeft(), cmZoom);
        } else if (event.mouse.doubleClick && (win->flags & wfZoom)) {
            putEvent(Event::command(cmZoom, win));
        } else if (win->flags & wfMove) {
            win->dragView(event, dmDragMove, limits, minSize, maxSize);
        }
        // The whole top row is used up, even when no branch applied.
        clearEvent(event);
    } else if (p.y == h - 1 && p.x >= w - 2 && (win->flags & wfGrow)) {
        win->dragView(event, dmDragGrow, limits, minSize, maxSize);
        clearEvent(event);
    }
}

}  // namespace ui
