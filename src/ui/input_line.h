#pragma once
// A one-line text entry: length limit, horizontal scrolling, selection, insert/overwrite.
#include <cstdint>
#include <string>

namespace ui {

// The editing state of an input line, apart from any drawing: the text, the cursor, the first
// character shown and the selection. Positions count characters from 0; the cursor may stand
// after the last character.
class InputText {
public:
    explicit InputText(int maxLen);

    const std::string& text() const { return text_; }
    int maxLen() const { return maxLen_; }
    int cursor() const { return cursor_; }
    int firstPos() const { return firstPos_; }
    int selStart() const { return selStart_; }
    int selEnd() const { return selEnd_; }
    bool hasSelection() const { return selStart_ < selEnd_; }
    bool overwrite() const { return overwrite_; }

    // Replaces the text (cut to the limit), cursor at its end, nothing selected, scrolled home.
    void setText(const std::string& s);
    void selectAll();
    void clearSelection();
    void toggleOverwrite() { overwrite_ = !overwrite_; }

    // Moves the cursor; with extend the selection runs from the anchor to the new position.
    void moveTo(int pos, bool extend);
    void home(bool extend) { moveTo(0, extend); }
    void end(bool extend) { moveTo(static_cast<int>(text_.size()), extend); }
    void left(bool extend) { moveTo(cursor_ - 1, extend); }
    void right(bool extend) { moveTo(cursor_ + 1, extend); }

    // Typing replaces the selection; at the limit nothing is inserted. False when refused.
    bool typeChar(char c);
    void backspace();
    void deleteChar();
    void deleteSelection();

    // Keeps the cursor inside a window of `columns` characters and avoids blank space on the
    // right while text is hidden on the left.
    void scrollToCursor(int columns);
    // Scrolls by mouse: the window of `columns` characters starts at pos (kept in range).
    void scrollTo(int pos, int columns);

private:
    int clamp(int pos) const;

    std::string text_;
    int maxLen_;
    int cursor_ = 0;
    int firstPos_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    int anchor_ = 0;
    bool overwrite_ = false;
};

}  // namespace ui
