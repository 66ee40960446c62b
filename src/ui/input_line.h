#pragma once
// A one-line text entry: length limit, horizontal scrolling, selection, insert/overwrite.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/view.h"

namespace ui {

// What the text of an input line is: CP437 bytes (one character each), or UTF-8 (a host file
// name: characters of any width, a combining mark with the character before it, a byte that
// is no UTF-8 one character of its own, kept as it is).
enum class LineText : uint8_t { cp437, utf8 };

// The editing state of an input line, apart from any drawing: the text, the cursor, the first
// character shown and the selection. Positions count characters from 0; the cursor may stand
// after the last character. maxLen counts characters too.
class InputText {
public:
    explicit InputText(int maxLen, LineText kind = LineText::cp437);

    const std::string& text() const { return text_; }
    LineText kind() const { return kind_; }
    // Characters in the text; the screen columns from character `from` to character `to`.
    int length() const { return static_cast<int>(starts_.size()); }
    int columnsBetween(int from, int to) const;
    // The character that covers `columns` columns after character `from`.
    int positionAfterColumns(int from, int columns) const;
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
    // Start of the word before the cursor, start of the word after it.
    int prevWord() const;
    int nextWord() const;

    // Typing replaces the selection; at the limit nothing is inserted. False when refused.
    bool typeChar(char c);
    // One character as its bytes (UTF-8 in a UTF-8 line).
    bool typeCharacter(std::string_view bytes);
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
    bool isWordAt(int pos) const;
    // Byte offset of character pos (the text's size at its end).
    size_t offset(int pos) const;
    void erase(int from, int to);
    // Where each character starts, after every change of the text.
    void split();

    std::string text_;
    std::vector<size_t> starts_;
    LineText kind_;
    int maxLen_;
    int cursor_ = 0;
    int firstPos_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    int anchor_ = 0;
    bool overwrite_ = false;
};

// The view: text between column 1 and width - 2, a left arrow in column 0 while text is
// hidden on the left, a right arrow in the last column while text is hidden on the right.
// Colour numbers: 1 text, 2 selected text, 3 arrows (a dialog's entries 19, 20, 21).
// Dialog data: maxLen + 1 bytes, the text followed by zero bytes.
class InputLine : public View {
public:
    InputLine(const Rect& bounds, int maxLen, LineText kind = LineText::cp437);

    const std::string& text() const { return edit_.text(); }
    int maxLen() const { return edit_.maxLen(); }
    LineText kind() const { return edit_.kind(); }
    const InputText& editState() const { return edit_; }
    // New text, all of it selected while the line has the focus (typing then replaces it).
    void setText(const std::string& s);
    void selectAll();

    void draw() override;
    void handleEvent(Event& event) override;
    // Typed key by key; a CP437 line refuses a paste that holds a character CP437 lacks.
    PasteTaking pasteTaking(std::string_view text) const override;
    void setState(uint16_t flag, bool enable) override;
    Palette getPalette() const override;

    // Characters shown between the arrows.
    int columns() const { return width() > 2 ? width() - 2 : 1; }

private:
    bool handleKey(const KeyDownEvent& key);
    void trackMouse(Event& event);
    int positionAt(Point global) const;
    void update();

    InputText edit_;
};

}  // namespace ui
