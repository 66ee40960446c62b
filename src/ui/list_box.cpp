/*
 * Supplies a list viewer with strings it owns; newList replaces them before setting range and
 * focus, so both already refer to the new items.
 */
#include "ui/list_box.h"

namespace ui {

ListBox::ListBox(const Rect& bounds, int numCols, ScrollBar* vScrollBar)
    : ListViewer(bounds, numCols, nullptr, vScrollBar) {}

void ListBox::newList(std::vector<std::string> items) {
    items_ = std::move(items);
    setRange(static_cast<int>(items_.size()));
    focusItem(0);
}

std::string ListBox::getText(int item) const {
    if (item < 0 || item >= static_cast<int>(items_.size())) return {};
    return items_[static_cast<size_t>(item)];
}

}  // namespace ui
