#pragma once
// A list viewer over a list of strings.
#include <string>
#include <vector>

#include "ui/list_viewer.h"

namespace ui {

// Dialog data: one 16-bit word, the index of the focused item; writing it focuses that item.
class ListBox : public ListViewer {
public:
    ListBox(const Rect& bounds, int numCols, ScrollBar* vScrollBar);

    // Takes new contents; the old list is discarded and the first item focused.
    void newList(std::vector<std::string> items);
    const std::vector<std::string>& list() const { return items_; }

    std::string getText(int item) const override;

private:
    std::vector<std::string> items_;
};

}  // namespace ui
