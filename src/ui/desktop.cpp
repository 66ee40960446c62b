/*
 * Draws the patterned area behind the windows and arranges the windows on it. The desktop inserts
 * its background in the constructor and later uses it as the lowest layer that windows are put in
 * front of. Events go to the group first; of the commands left over, it handles switching, tiling
 * and cascading itself and leaves others uncleared.
 */
#include "ui/desktop.h"

#include <vector>

#include "ui/commands.h"

namespace ui {

Background::Background(const Rect& bounds, uint8_t p) : View(bounds), pattern(p) {
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask = 0;
}

void Background::draw() {
    DrawBuffer b(width());
    b.moveChar(0, pattern, mapColor(1), width());
    writeLine(0, 0, width(), height(), b);
}

Palette Background::getPalette() const { return desktopPalette; }

Desktop::Desktop(const Rect& bounds) : Group(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    background_ = &insert(std::make_unique<Background>(getExtent(), defaultPattern));
}

void Desktop::handleEvent(Event& event) {
    Group::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmNext: nextWindow(); break;
    case cmPrev: previousWindow(); break;
    case cmTile: tile(getExtent()); break;
    case cmCascade: cascade(getExtent()); break;
    default: return;
    }
    clearEvent(event);
}

// The old extent must be read before the group resizes, because a window counts as zoomed when its
// bounds equal it. Going from 80x23 to 100x30, a window covering exactly 80x23 is given 100x30.
void Desktop::changeBounds(const Rect& r) {
    const Rect before = getExtent();
    Group::changeBounds(r);
    const Rect area = getExtent();
    if (area == before) return;
    for (View* v : std::vector<View*>(children()))
        if (v != background_ && v->getBounds() == before) v->locate(area);
}

void Desktop::nextWindow() {
    if (valid(cmReleasedFocus)) selectNext(false);
}

void Desktop::previousWindow() {
    View* c = current();
    if (!c || !valid(cmReleasedFocus)) return;
    // Lands just above the pattern and so behind the other windows; resetCurrent then chooses the
    // new current one.
    c->putInFrontOf(background_);
    resetCurrent();
}

namespace {

std::vector<View*> tileable(const Group& g) {
    std::vector<View*> v;
    for (View* p : g.children())
        if ((p->options() & ofTileable) && (p->state() & sfVisible)) v.push_back(p);
    return v;
}

}  // namespace

void Desktop::tile(const Rect& area) {
    auto wins = tileable(*this);
    int n = static_cast<int>(wins.size());
    if (n == 0) return;
    // The fewest columns that make a square of at least n windows.
    int cols = 1;
    while (cols * cols < n) ++cols;
    // Rounded up: 5 windows give 3 columns and 2 rows, and the 2 windows in the last row get half
    // the width each.
    int rows = (n + cols - 1) / cols;
    {
        DrawLock lock;
        for (int i = 0; i < n; ++i) {
            int c = i % cols, r = i / cols;
            // the last row may hold fewer windows; they share its width
            int inRow = (r == rows - 1) ? n - r * cols : cols;
            // Multiplying before dividing makes each right edge the next left edge, so no gaps
            // appear: width 80 in 3 columns splits at 26 and 53.
            int left = area.left + area.width() * c / inRow;
            int right = area.left + area.width() * (c + 1) / inRow;
            int top = area.top + area.height() * r / rows;
            int bottom = area.top + area.height() * (r + 1) / rows;
            wins[static_cast<size_t>(n - 1 - i)]->locate(Rect(left, top, right, bottom));
        }
    }
    drawView();
}

// Each window starts one cell further right and down, while all share the bottom right corner of
// the area.
void Desktop::cascade(const Rect& area) {
    auto wins = tileable(*this);
    int n = static_cast<int>(wins.size());
    if (n == 0) return;
    {
        DrawLock lock;
        for (int i = 0; i < n; ++i)
            wins[static_cast<size_t>(i)]->locate(Rect(area.left + i, area.top + i, area.right, area.bottom));
    }
    drawView();
}

}  // namespace ui
