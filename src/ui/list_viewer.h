#pragma once
// A list of items in one or more columns with a focused item and a linked scroll bar.
#include <string>

#include "ui/view.h"

namespace ui {

// Which item is focused and which is shown first, for `rows` x `columns` visible cells.
// Items fill a column top to bottom, then the next column.
class ListFocus {
public:
    ListFocus(int rows = 1, int columns = 1) { setView(rows, columns); }

    int range() const { return range_; }
    int focused() const { return focused_; }
    int topItem() const { return topItem_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int visibleCount() const { return rows_ * columns_; }
    bool isVisible(int item) const { return item >= topItem_ && item < topItem_ + visibleCount(); }

    void setView(int rows, int columns);
    // A new item count keeps the focus where it can and never leaves it past the end.
    void setRange(int range);
    // Focuses an item (clamped to the range) and scrolls just enough to show it.
    void focusItem(int item);
    void setTopItem(int item);

    // Keyboard steps.
    void up() { focusItem(focused_ - 1); }
    void down() { focusItem(focused_ + 1); }
    void pageUp() { focusItem(focused_ - visibleCount()); }
    void pageDown() { focusItem(focused_ + visibleCount()); }
    void columnLeft() { focusItem(focused_ - rows_); }
    void columnRight() { focusItem(focused_ + rows_); }
    void first() { focusItem(0); }
    void last() { focusItem(range_ - 1); }

private:
    int range_ = 0;
    int focused_ = 0;
    int topItem_ = 0;
    int rows_ = 1;
    int columns_ = 1;
};

class ScrollBar;

// The view: items in `numCols` columns of equal width with a divider between them; the
// vertical scroll bar follows the focused item, the horizontal one shifts the texts.
// Colour numbers: 1 normal (focused list), 2 normal (list without focus), 3 focused item,
// 4 selected item, 5 divider (a dialog's entries 26, 26, 27, 28, 29).
// Choosing an item (double click, Enter, Space) broadcasts cmListItemSelected to the owner.
class ListViewer : public View {
public:
    ListViewer(const Rect& bounds, int numCols, ScrollBar* hScrollBar, ScrollBar* vScrollBar);

    int range() const { return focus_.range(); }
    int focused() const { return focus_.focused(); }
    int topItem() const { return focus_.topItem(); }
    int numCols() const { return focus_.columns(); }
    ScrollBar* hScrollBar() const { return hScrollBar_; }
    ScrollBar* vScrollBar() const { return vScrollBar_; }

    void setRange(int range);
    // Focuses an item, scrolls it into view and moves the scroll bar with it.
    virtual void focusItem(int item);
    void setTopItem(int item);
    virtual std::string getText(int item) const = 0;
    // Whether getText gives UTF-8 (host file names) rather than CP437.
    void setUtf8Text(bool on) { utf8Text_ = on; }
    // The focused item shows as selected while the list has no focus.
    virtual bool isSelected(int item) const { return item == focused(); }
    virtual void selectItem(int item);

    // The item under a local position, -1 for none.
    int itemAt(Point local) const;

    void draw() override;
    void handleEvent(Event& event) override;
    void setState(uint16_t flag, bool enable) override;
    void changeBounds(const Rect& r) override;
    Palette getPalette() const override;

    static constexpr uint8_t dividerChar = 0xB3;

private:
    bool utf8Text_ = false;
    int columnWidth() const;
    bool handleKey(uint16_t keyCode);
    void trackMouse(Event& event);
    void updateScrollBar();

    ListFocus focus_;
    ScrollBar* hScrollBar_;
    ScrollBar* vScrollBar_;
};

}  // namespace ui
