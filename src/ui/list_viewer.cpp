#include "ui/list_viewer.h"

#include <algorithm>

namespace ui {

void ListFocus::setView(int rows, int columns) {
    rows_ = std::max(1, rows);
    columns_ = std::max(1, columns);
    focusItem(focused_);
}

void ListFocus::setRange(int range) {
    range_ = std::max(0, range);
    focusItem(focused_);
    setTopItem(topItem_);
}

void ListFocus::setTopItem(int item) {
    // Several columns scroll by whole columns so an item keeps its row.
    const int maxTop = std::max(0, range_ - visibleCount());
    int top = std::clamp(item, 0, columns_ > 1 ? maxTop + rows_ - 1 : maxTop);
    if (columns_ > 1) top -= top % rows_;
    topItem_ = top;
}

void ListFocus::focusItem(int item) {
    focused_ = range_ == 0 ? 0 : std::clamp(item, 0, range_ - 1);
    if (range_ == 0) {
        topItem_ = 0;
        return;
    }
    if (focused_ < topItem_) {
        topItem_ = columns_ > 1 ? focused_ - focused_ % rows_ : focused_;
    } else if (focused_ >= topItem_ + visibleCount()) {
        topItem_ = columns_ > 1 ? (focused_ / rows_ - (columns_ - 1)) * rows_
                                : focused_ - rows_ + 1;
    }
}

}  // namespace ui
