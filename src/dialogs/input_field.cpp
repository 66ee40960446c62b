#include "dialogs/input_field.h"

#include "ui/input_line.h"
#include "ui/label.h"

namespace dialogs {

InputField::InputField(const ui::Rect& bounds, int maxLen, const std::string& labelText)
    : ui::Group(bounds) {
    options |= ui::ofSelectable | ui::ofFirstClick | ui::ofPreProcess | ui::ofPostProcess;
    const int w = bounds.width();
    inputLine_ = new ui::InputLine(ui::Rect(0, 1, w, 2), maxLen);
    label_ = new ui::Label(ui::Rect(0, 0, w, 1), labelText, inputLine_);
    insert(inputLine_);
    insert(label_);
}

const std::string& InputField::text() const { return inputLine_->text(); }

void InputField::setText(const std::string& text) { inputLine_->setText(text); }

int InputField::maxLen() const { return inputLine_->maxLen(); }

void InputField::handleEvent(ui::Event& event) {
    // Pre- and post-processing exist only for the label's Alt hot key: the input line stays
    // current inside the group even when another control has the focus, and must not see
    // keys meant for that control.
    const ui::Group* o = owner();
    if (event.what == ui::evKeyDown && o && o->phase() != ui::Group::phFocused) {
        label_->handleEvent(event);
        return;
    }
    ui::Group::handleEvent(event);
}

}  // namespace dialogs
