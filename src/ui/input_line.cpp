#include "ui/input_line.h"

#include <algorithm>

namespace ui {

InputText::InputText(int maxLen) : maxLen_(std::max(0, maxLen)) {}

int InputText::clamp(int pos) const {
    return std::clamp(pos, 0, static_cast<int>(text_.size()));
}

void InputText::setText(const std::string& s) {
    text_ = s.substr(0, static_cast<size_t>(maxLen_));
    cursor_ = static_cast<int>(text_.size());
    anchor_ = cursor_;
    firstPos_ = 0;
    clearSelection();
}

void InputText::selectAll() {
    selStart_ = 0;
    selEnd_ = static_cast<int>(text_.size());
    anchor_ = 0;
    cursor_ = selEnd_;
}

void InputText::clearSelection() {
    selStart_ = selEnd_ = cursor_;
    anchor_ = cursor_;
}

void InputText::moveTo(int pos, bool extend) {
    pos = clamp(pos);
    if (!extend) {
        cursor_ = pos;
        clearSelection();
        return;
    }
    if (!hasSelection()) anchor_ = cursor_;
    cursor_ = pos;
    selStart_ = std::min(anchor_, cursor_);
    selEnd_ = std::max(anchor_, cursor_);
}

void InputText::deleteSelection() {
    if (!hasSelection()) return;
    text_.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selEnd_ - selStart_));
    cursor_ = selStart_;
    clearSelection();
}

bool InputText::typeChar(char c) {
    deleteSelection();
    const int len = static_cast<int>(text_.size());
    if (overwrite_ && cursor_ < len) {
        text_[static_cast<size_t>(cursor_)] = c;
    } else {
        if (len >= maxLen_) return false;
        text_.insert(text_.begin() + cursor_, c);
    }
    ++cursor_;
    clearSelection();
    return true;
}

void InputText::backspace() {
    if (hasSelection()) {
        deleteSelection();
    } else if (cursor_ > 0) {
        --cursor_;
        text_.erase(static_cast<size_t>(cursor_), 1);
        clearSelection();
    }
}

void InputText::deleteChar() {
    if (hasSelection()) {
        deleteSelection();
    } else if (cursor_ < static_cast<int>(text_.size())) {
        text_.erase(static_cast<size_t>(cursor_), 1);
    }
}

void InputText::scrollToCursor(int columns) {
    columns = std::max(1, columns);
    // The cursor may sit one past the last visible character, so `columns` characters plus the
    // cursor fit without scrolling.
    if (cursor_ < firstPos_) firstPos_ = cursor_;
    if (cursor_ - firstPos_ > columns) firstPos_ = cursor_ - columns;
    const int len = static_cast<int>(text_.size());
    if (firstPos_ > 0 && len - firstPos_ < columns) firstPos_ = std::max(0, len - columns);
}

void InputText::scrollTo(int pos, int columns) {
    const int len = static_cast<int>(text_.size());
    firstPos_ = std::clamp(pos, 0, std::max(0, len - std::max(1, columns)));
}

}  // namespace ui
