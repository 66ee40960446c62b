/*
 * Joins a label and an input line into one control and passes text access on to the line.
 */
#include "dialogs/input_field.h"

#include "ui/input_line.h"
#include "ui/label.h"

namespace dialogs {

InputField::InputField(const ui::Rect& bounds, int maxLen, const std::string& labelText)
    : InputField(bounds, maxLen, labelText, ui::LineText::cp437) {}

InputField::InputField(const ui::Rect& bounds, int maxLen, const std::string& labelText, ui::LineText kind)
    : ui::Group(bounds) {
    // pre- and post-processing carry the label's hot key
    setOptions(ui::ofSelectable | ui::ofFirstClick | ui::ofPreProcess | ui::ofPostProcess, true);
    const int w = bounds.width();
    // The line sits on row 1, so bounds must be at least two rows high. It is made before the
    // label, whose constructor takes the pointer to it.
    inputLine_ = &insert(std::make_unique<ui::InputLine>(ui::Rect(0, 1, w, 2), maxLen, kind));
    label_ = &insert(std::make_unique<ui::Label>(ui::Rect(0, 0, w, 1), labelText, inputLine_));
}

const std::string& InputField::text() const { return inputLine_->text(); }

void InputField::setText(const std::string& text) { inputLine_->setText(text); }

int InputField::maxLen() const { return inputLine_->maxLen(); }

}  // namespace dialogs
