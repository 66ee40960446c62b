#pragma once
// A label above a one-column list with its scroll bar; choosing an item sends a command
// that carries the item's text.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/group.h"
#include "ui/list_box.h"

namespace ui {
class Label;
class ScrollBar;
}  // namespace ui

namespace dialogs {

// Remembers the item focused last, also after the list has become empty.
class ChoiceListBox : public ui::ListBox {
public:
    ChoiceListBox(const ui::Rect& bounds, ui::ScrollBar* vScrollBar);

    uint16_t lastFocused() const { return lastFocused_; }
    const std::string& focusedText() const { return focusedText_; }

    void focusItem(int item) override;

private:
    void noteFocus();
    uint16_t lastFocused_ = 0;
    std::string focusedText_;
};

class LabeledList : public ui::Group {
public:
    // newListCommand 0: the list takes no new contents by broadcast.
    LabeledList(const ui::Rect& bounds, const std::string& labelText, std::vector<std::string> items,
                uint16_t chooseCommand, uint16_t newListCommand);

    ChoiceListBox& listBox() const { return *listBox_; }
    ui::ScrollBar& scrollBar() const { return *scrollBar_; }
    ui::Label& label() const { return *label_; }
    const std::vector<std::string>& items() const { return listBox_->list(); }
    void newList(std::vector<std::string> items);

    uint16_t chooseCommand;
    uint16_t newListCommand;

    void handleEvent(ui::Event& event) override;

private:
    void choose();
    ChoiceListBox* listBox_;
    ui::ScrollBar* scrollBar_;
    ui::Label* label_;
};

}  // namespace dialogs
