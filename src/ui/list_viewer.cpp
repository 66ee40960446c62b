/*
 * Keeps track of the focused item and the first shown item of a list laid out in columns, and
 * draws and drives that list on screen. ListFocus holds the arithmetic and knows nothing of
 * drawing; ListViewer turns keys, clicks, wheel turns and scroll bar broadcasts into calls of the
 * virtual focusItem, which updates the vertical bar and redraws. That bar's value is the index of
 * the focused item, not of the first shown one, and the two are kept equal in both directions.
 */
#include "ui/list_viewer.h"

#include <algorithm>
#include <array>

#include "terminal/key_codes.h"
#include "ui/commands.h"
#include "ui/draw_buffer.h"
#include "ui/group.h"
#include "ui/scroll_bar.h"

namespace ui {

void ListFocus::setView(int rows, int columns) {
    rows_ = std::max(1, rows);
    columns_ = std::max(1, columns);
    focusItem(focused_);
}

// The focus is clamped before the top. With 5 rows in one column, focus 50 and top 48, a cut to 10
// items puts both at 9; setTopItem then pulls the top back to 5, so the window shows 5 to 9 with
// no blank rows.
void ListFocus::setRange(int range) {
    range_ = std::max(0, range);
    focusItem(focused_);
    setTopItem(topItem_);
}

void ListFocus::setTopItem(int item) {
    // Several columns scroll by whole columns so an item keeps its row.
    const int maxTop = std::max(0, range_ - visibleCount());
    // With several columns the limit is raised by rows - 1 before rounding down, so the last items
    // stay reachable: 25 items in 2 columns of 10 rows give maxTop 5, a limit of 14 and a last top
    // of 10. Rounding 5 itself would give 0 and hide items 20 to 24.
    int top = std::clamp(item, 0, columns_ > 1 ? maxTop + rows_ - 1 : maxTop);
    if (columns_ > 1) top -= top % rows_;
    topItem_ = top;
}

void ListFocus::focusItem(int item) {
    // An empty range leaves the focus at 0, so focused() names a real item only while range() is
    // above 0.
    focused_ = range_ == 0 ? 0 : std::clamp(item, 0, range_ - 1);
    if (range_ == 0) {
        topItem_ = 0;
        return;
    }
    if (focused_ < topItem_) {
        topItem_ = columns_ > 1 ? focused_ - focused_ % rows_ : focused_;
    } else if (focused_ >= topItem_ + visibleCount()) {
        // The item lands in the last column or row. With 5 rows and 3 columns, item 23 lies in
        // column 4, so the top becomes (4 - 2) * 5 = 10; in a single column of 5 rows, item 12
        // gives top 8.
        topItem_ = columns_ > 1 ? (focused_ / rows_ - (columns_ - 1)) * rows_ : focused_ - rows_ + 1;
    }
}

// ---- the view ----

namespace {

const std::array<uint8_t, 5> listViewerPalette{dcListNormal, dcListNormal, dcListFocused, dcListSelected,
                                               dcListDivider};

struct ListKey {
    uint16_t keyCode;
    void (ListFocus::*step)();
    bool columnsOnly;  // left and right only move between columns
};

constexpr ListKey listKeys[] = {
    {term::kbUp, &ListFocus::up, false},          {term::kbDown, &ListFocus::down, false},
    {term::kbPgUp, &ListFocus::pageUp, false},    {term::kbPgDn, &ListFocus::pageDown, false},
    {term::kbHome, &ListFocus::first, false},     {term::kbEnd, &ListFocus::last, false},
    {term::kbCtrlPgUp, &ListFocus::first, false}, {term::kbCtrlPgDn, &ListFocus::last, false},
    {term::kbLeft, &ListFocus::columnLeft, true}, {term::kbRight, &ListFocus::columnRight, true},
};

}  // namespace

ListViewer::ListViewer(const Rect& bounds, int numCols, ScrollBar* hScrollBar, ScrollBar* vScrollBar)
    : View(bounds), focus_(bounds.height(), numCols), hScrollBar_(hScrollBar), vScrollBar_(vScrollBar) {
    setOptions(ofSelectable | ofFirstClick, true);
    setInitialState(sfCursorVis);
    eventMask |= evBroadcast | evMouseMove | evMouseAuto | evMouseWheel;
    if (hScrollBar_) hScrollBar_->setStep(std::max(1, columnWidth() - 1), 1);
    updateScrollBar();
}

Palette ListViewer::getPalette() const { return listViewerPalette; }

// At least 1 even in a view narrower than its column count, because itemAt divides by it.
int ListViewer::columnWidth() const { return std::max(1, width() / numCols()); }

void ListViewer::updateScrollBar() {
    if (vScrollBar_)
        vScrollBar_->setParams(focused(), 0, std::max(0, range() - 1), std::max(1, focus_.visibleCount() - 1), 1);
}

// focus_ clamps the focus by itself here, without the virtual focusItem, so a derived list that
// overrides focusItem is not told when a smaller range moves the focus.
void ListViewer::setRange(int range) {
    focus_.setRange(range);
    updateScrollBar();
    drawView();
}

void ListViewer::focusItem(int item) {
    focus_.focusItem(item);
    updateScrollBar();
    drawView();
}

void ListViewer::setTopItem(int item) {
    focus_.setTopItem(item);
    drawView();
}

// The broadcast carries the list, not the item. Receivers can read focused(), since handleKey
// passes that item and trackMouse focuses the clicked one first.
void ListViewer::selectItem(int item) {
    (void)item;
    message(owner(), evBroadcast, cmListItemSelected, this);
}

int ListViewer::itemAt(Point local) const {
    if (!getExtent().contains(local)) return -1;
    // The division leaves spare cells on the right, which belong to the last column: 20 wide with
    // 3 columns gives width 6, and x = 19 would be column 3 without the cap at 2.
    const int column = std::min(local.x / columnWidth(), numCols() - 1);
    const int item = topItem() + column * focus_.rows() + local.y;
    return item < range() ? item : -1;
}

void ListViewer::draw() {
    const bool active = (state() & sfFocused) != 0;
    const uint8_t normal = mapColor(active ? 1 : 2);
    const uint8_t focusedColor = mapColor(3);
    const uint8_t selectedColor = mapColor(4);
    const uint8_t divider = mapColor(5);
    const int colWidth = columnWidth();
    const int indent = hScrollBar_ ? hScrollBar_->value() : 0;
    setCursor(1, 0);
    for (int y = 0; y < height(); ++y) {
        DrawBuffer b(width());
        b.moveChar(0, ' ', normal, width());
        for (int c = 0; c < numCols(); ++c) {
            const int x = c * colWidth;
            const bool last = c == numCols() - 1;
            const int cellWidth = last ? width() - x : colWidth - 1;
            const int item = topItem() + c * focus_.rows() + y;
            if (item < range()) {
                uint8_t color = normal;
                // Without the input focus this branch is skipped, so the focused item falls
                // through to isSelected and takes the selected colour.
                if (active && item == focused()) {
                    color = focusedColor;
                    setCursor(x + 1, y);
                } else if (isSelected(item)) {
                    color = selectedColor;
                }
                const std::string text = getText(item);
                b.moveChar(x, ' ', color, cellWidth);
                if (utf8Text_) {
                    b.moveUtf8Window(x + 1, std::max(0, cellWidth - 1), text, indent, color, color);
                } else {
                    // substr throws when the start lies past the end, so a text shorter than the
                    // horizontal shift becomes empty instead.
                    const std::string shown =
                        static_cast<int>(text.size()) > indent ? text.substr(static_cast<size_t>(indent)) : "";
                    b.moveStr(x + 1, shown.substr(0, static_cast<size_t>(std::max(0, cellWidth - 1))), color);
                }
            }
            if (!last) b.moveChar(x + colWidth - 1, dividerChar, divider, 1);
        }
        writeLine(0, y, width(), 1, b);
    }
}

bool ListViewer::handleKey(uint16_t keyCode) {
    for (const ListKey& k : listKeys) {
        if (k.keyCode != keyCode) continue;
        if (k.columnsOnly && numCols() == 1) return false;
        // The step is worked out on a copy so that the move goes through focusItem,
        // which a derived list may watch.
        ListFocus target = focus_;
        (target.*k.step)();
        // Only the index is taken from the copy; focus_ does its own scrolling. The key counts as
        // handled even when the focus can't move further.
        focusItem(target.focused());
        return true;
    }
    if ((keyCode == term::kbSpace || keyCode == term::kbEnter) && range() > 0) {
        selectItem(focused());
        return true;
    }
    return false;
}

void ListViewer::trackMouse(Event& event) {
    const int clicked = itemAt(makeLocal(event.mouse.where));
    if (clicked >= 0) focusItem(clicked);
    if (event.mouse.doubleClick) {
        if (clicked >= 0) selectItem(clicked);
        return;
    }
    // Dragging moves the focus; held above or below the list, it scrolls that way.
    while (mouseEvent(event, evMouseMove | evMouseAuto)) {
        const Point p = makeLocal(event.mouse.where);
        // Above or below the list itemAt gives -1, so there only the auto events move the focus,
        // one item at a time; focusItem stops it at either end.
        if (event.what == evMouseAuto && p.y < 0)
            focusItem(focused() - 1);
        else if (event.what == evMouseAuto && p.y >= height())
            focusItem(focused() + 1);
        else if (const int item = itemAt(p); item >= 0 && item != focused())
            focusItem(item);
    }
}

void ListViewer::handleEvent(Event& event) {
    View::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        trackMouse(event);
        clearEvent(event);
        break;
    // An empty list is skipped because std::clamp needs ordered bounds, and range() - 1 would be
    // -1.
    case evMouseWheel:
        // The focus goes with the wheel, as with the arrow keys, so the list scrolls with it.
        if (range() > 0) focusItem(std::clamp(focused() + event.mouse.wheel * wheelLines, 0, range() - 1));
        clearEvent(event);
        break;
    case evKeyDown:
        if ((state() & sfSelected) && handleKey(event.keyDown.keyCode)) clearEvent(event);
        break;
    case evBroadcast:
        if ((!hScrollBar_ || !event.message.info.refersTo(hScrollBar_)) &&
            (!vScrollBar_ || !event.message.info.refersTo(vScrollBar_)))
            break;
        if (event.message.command == cmScrollBarClicked) {
            select();
        } else if (event.message.command == cmScrollBarChanged) {
            // The comparison stops an echo: focusItem sets the bar to the new focus, and a change
            // the bar reports in return finds both equal and only redraws. A horizontal change
            // needs just the redraw, as draw reads that bar's value.
            if (event.message.info.refersTo(vScrollBar_) && vScrollBar_->value() != focused())
                focusItem(vScrollBar_->value());
            else
                drawView();
        }
        break;
    default: break;
    }
}

void ListViewer::setState(uint16_t flag, bool enable) {
    View::setState(flag, enable);
    if (flag & (sfSelected | sfFocused | sfActive)) drawView();
}

void ListViewer::changeBounds(const Rect& r) {
    View::changeBounds(r);
    // Must follow the base call, since height() has to be the new one; the scroll bar's page step
    // then uses the new visible count.
    focus_.setView(height(), numCols());
    updateScrollBar();
    if (hScrollBar_) hScrollBar_->setStep(std::max(1, columnWidth() - 1), 1);
}

}  // namespace ui
