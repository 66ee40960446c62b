#pragma once
// A list of items in one or more columns with a focused item and a linked scroll bar.
#include <string>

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

    // Keyboard steps; each returns the item it focused.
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

}  // namespace ui
