#pragma once
// A text field of an entry dialog: a label on the top row, its input line on the row below,
// moved, focused and transferred as one control.
#include <cstdint>
#include <string>

#include "ui/group.h"

namespace ui {
class InputLine;
class Label;
enum class LineText : uint8_t;
}  // namespace ui

namespace dialogs {

class InputField : public ui::Group {
public:
    // The group takes bounds; label and line span its full width. The line holds CP437 text
    // unless told otherwise.
    InputField(const ui::Rect& bounds, int maxLen, const std::string& labelText);
    InputField(const ui::Rect& bounds, int maxLen, const std::string& labelText, ui::LineText kind);

    ui::InputLine& inputLine() const { return *inputLine_; }
    ui::Label& label() const { return *label_; }
    const std::string& text() const;
    void setText(const std::string& text);
    int maxLen() const;

private:
    ui::InputLine* inputLine_;
    ui::Label* label_;
};

}  // namespace dialogs
