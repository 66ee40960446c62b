/*
 * Lays out a list of items in columns as high as the view and handles their focus, keys and mouse.
 * sel_ is the item the cursor is on, while value_ is what derived classes change in press() and
 * show through mark(). Keys and clicks find an item through stepFrom(), hotKeyItem() or itemAt(),
 * and focusItem() or pressItem() then acts on it. With a height of 3, items 0 to 2 fill the first
 * column and 3 to 5 the second.
 */
#include "ui/cluster.h"

#include <algorithm>
#include <array>

#include "terminal/key_codes.h"
#include "ui/draw_buffer.h"
#include "ui/group.h"
#include "ui/hot_key.h"

namespace ui {

namespace {

const std::array<uint8_t, 4> clusterPalette{dcClusterNormal, dcClusterSelected, dcClusterShortcut, dcClusterDisabled};

constexpr int iconWidth = 5;

struct MoveKey {
    uint16_t keyCode;
    int rowsPerStep;  // 1: an item; 0: a column (the cluster's height)
    int direction;
};

constexpr MoveKey moveKeys[] = {
    {term::kbUp, 1, -1},
    {term::kbDown, 1, 1},
    {term::kbLeft, 0, -1},
    {term::kbRight, 0, 1},
};

}  // namespace

Cluster::Cluster(const Rect& bounds, std::vector<std::string> items) : View(bounds), items_(std::move(items)) {
    setOptions(ofSelectable | ofFirstClick | ofPostProcess, true);
    setInitialState(sfCursorVis);
    // Column 2 is where draw() puts the mark, so the cursor sits on it.
    setCursor(2, 0);
}

Palette Cluster::getPalette() const { return clusterPalette; }

bool Cluster::itemEnabled(int item) const {
    // disabled_ has bits for items 0 to 31; later ones cannot be disabled and count as enabled. An
    // item of -1, meaning none, is turned away here too.
    return item >= 0 && item < itemCount() && (item >= 32 || !(disabled_ & (1u << item)));
}

void Cluster::setItemEnabled(int item, bool enabled) {
    if (item < 0 || item >= 32) return;
    if (enabled)
        disabled_ &= ~(1u << item);
    else
        disabled_ |= 1u << item;
    drawView();
}

void Cluster::setValue(uint16_t v) {
    value_ = v;
    drawView();
}

void Cluster::focusItem(int item) {
    if (item < 0 || item >= itemCount()) return;
    sel_ = item;
    const Point o = itemOrigin(item);
    setCursor(o.x + 2, o.y);
    drawView();
}

int Cluster::columnWidth(int column) const {
    const int rows = std::max(1, height());
    int widest = 0;
    for (int i = column * rows; i < std::min(itemCount(), (column + 1) * rows); ++i)
        widest = std::max(widest, cstrLength(items_[static_cast<size_t>(i)]));
    // With a longest caption of 6 this gives 12: the icon's 5, the caption and a blank before the
    // next column.
    return iconWidth + widest + 1;
}

Point Cluster::itemOrigin(int item) const {
    const int rows = std::max(1, height());
    int x = 0;
    for (int c = 0; c < item / rows; ++c) x += columnWidth(c);
    return {x, item % rows};
}

int Cluster::itemAt(Point local) const {
    if (!getExtent().contains(local)) return -1;
    const int rows = std::max(1, height());
    int x = 0;
    for (int c = 0; c * rows < itemCount(); ++c) {
        const int w = columnWidth(c);
        if (local.x < x + w) {
            // In a last column that is not full, the rows below its end yield -1: with 5 items at
            // height 3, column 1 and row 2 give 5, which is no item.
            const int item = c * rows + local.y;
            return item < itemCount() ? item : -1;
        }
        x += w;
    }
    return -1;
}

void Cluster::draw() {
    const int w = width();
    // Each byte is a position in clusterPalette counted from 1, the low one for the text and the
    // high one for the hot key letter: 0x0301 is normal text with the shortcut color, 0x0404
    // disabled for both.
    const uint16_t normal = getColor(0x0301);
    const uint16_t focused = getColor(0x0302);
    const uint16_t disabled = getColor(0x0404);
    const bool showFocus = state() & sfFocused;
    for (int y = 0; y < height(); ++y) {
        DrawBuffer b(w);
        b.moveChar(0, ' ', static_cast<uint8_t>(normal), w);
        for (int item = y; item < itemCount(); item += std::max(1, height())) {
            const Point o = itemOrigin(item);
            uint16_t colors = normal;
            if (!itemEnabled(item))
                colors = disabled;
            else if (showFocus && item == sel_)
                colors = focused;
            const int span = std::min(columnWidth(item / std::max(1, height())), w - o.x);
            // Columns only go further right, so once one starts past the edge the rest of the row
            // is done.
            if (span <= 0) break;
            b.moveChar(o.x, ' ', static_cast<uint8_t>(colors), span);
            b.moveStr(o.x, icon(), static_cast<uint8_t>(colors));
            if (mark(item)) b.moveChar(o.x + 2, marker(), static_cast<uint8_t>(colors), 1);
            b.moveCStr(o.x + iconWidth, items_[static_cast<size_t>(item)], colors);
        }
        writeLine(0, y, w, 1, b);
    }
}

void Cluster::setState(uint16_t flag, bool enable) {
    View::setState(flag, enable);
    if (flag & (sfSelected | sfFocused)) drawView();
}

int Cluster::stepFrom(int delta) const {
    const int n = itemCount();
    if (n == 0) return sel_;
    int item = sel_;
    for (int tries = 0; tries < n; ++tries) {
        // Wraps both ways; adding n brings a negative remainder into range: with 5 items, 0 - 1
        // becomes 4, and 4 + 3 becomes 2. Disabled items are skipped by the same step, and after n
        // tries the selection stays.
        item = ((item + delta) % n + n) % n;
        if (itemEnabled(item)) return item;
    }
    return sel_;
}

int Cluster::hotKeyItem(uint16_t keyCode, bool plainLetters) const {
    uint8_t letter = altChar(keyCode);
    if (!letter && plainLetters) letter = upperCase(term::charCode(keyCode));
    // Without this a key with no letter would match a caption with no hot key, as both are 0.
    if (!letter) return -1;
    for (int i = 0; i < itemCount(); ++i)
        if (itemEnabled(i) && hotKey(items_[static_cast<size_t>(i)]) == letter) return i;
    return -1;
}

void Cluster::pressItem(int item) {
    // Set first so that press() already finds the item selected; focusItem() afterwards moves the
    // cursor and redraws with the new value.
    sel_ = item;
    press(item);
    focusItem(item);
}

bool Cluster::handleKey(const Event& event) {
    const uint16_t code = event.keyDown.keyCode;
    const bool focusedHere = state() & sfSelected;
    if (focusedHere) {
        for (const MoveKey& k : moveKeys) {
            if (k.keyCode != code) continue;
            // With a single column, left and right step like up and down.
            const int stride = k.rowsPerStep ? 1 : (itemCount() > height() ? height() : 1);
            const int item = stepFrom(k.direction * stride);
            focusItem(item);
            movedTo(item);
            drawView();
            return true;
        }
        if (code == term::kbSpace) {
            if (itemEnabled(sel_)) pressItem(sel_);
            return true;
        }
    }
    // Alt + hot key from anywhere in the owner; the plain letter while the cluster has the
    // focus, or after the focused view passed it on.
    const bool plain = focusedHere || (owner() && owner()->phase() == Group::phPostProcess);
    const int item = hotKeyItem(code, plain);
    if (item < 0) return false;
    // When the focus cannot be had, the key is still used up but nothing is pressed.
    if (!focusedHere && !focus()) return true;
    pressItem(item);
    return true;
}

void Cluster::handleEvent(Event& event) {
    View::handleEvent(event);
    if (event.what == evMouseDown) {
        const int item = itemAt(makeLocal(event.mouse.where));
        // Also taken for -1, a click beside the items.
        if (!itemEnabled(item)) {
            clearEvent(event);
            return;
        }
        focusItem(item);
        // The cursor follows the pointer; the item under it is pressed when the button goes up.
        while (mouseEvent(event, evMouseMove)) {
            const int under = itemAt(makeLocal(event.mouse.where));
            if (itemEnabled(under) && under != sel_) focusItem(under);
        }
        // Looked up afresh: a release off the items presses nothing, though the cursor stays on
        // the last enabled one passed.
        const int released = itemAt(makeLocal(event.mouse.where));
        if (itemEnabled(released)) pressItem(released);
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        if (handleKey(event)) clearEvent(event);
    }
}

}  // namespace ui
