#include "ui/list_box.h"

#include <cstring>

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

void ListBox::getData(void* rec) const {
    const auto index = static_cast<uint16_t>(focused());
    std::memcpy(rec, &index, sizeof index);
}

void ListBox::setData(const void* rec) {
    uint16_t index = 0;
    std::memcpy(&index, rec, sizeof index);
    focusItem(index);
}

}  // namespace ui
