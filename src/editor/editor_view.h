#pragma once
// The text-editing view of both programs: one CP437 text with CR LF line ends in a gap
// buffer, with cursor, selection, scrolling, one level of undo and a program-wide clipboard.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_commands.h"
#include "editor/editor_text.h"
#include "terminal/screen_buffer.h"
#include "ui/view.h"

namespace ui {
class CommandSwitch;
class ScrollBar;
}  // namespace ui

namespace editor {

class PositionIndicator;

// placeCursor modes.
enum PlaceMode : uint8_t {
    pmExtend = 0x01,      // extend the selection from its far end
    pmWholeLines = 0x02,  // select whole lines
};

// pendingUpdates bits.
enum UpdateFlag : uint8_t {
    ufState = 0x01,  // cursor, bars, indicator, command states
    ufLine = 0x02,   // the cursor line
    ufView = 0x04,   // the whole view
};

// How far a text may grow: the DOS limits (65520 bytes, 256 columns shown), or as far as
// memory goes with lines of any length.
enum class TextLimits : uint8_t { dos, memory };

class EditorView : public ui::View, protected TextBlockSizer {
public:
    EditorView(const ui::Rect& bounds, ui::ScrollBar* horizontalBar, ui::ScrollBar* verticalBar,
               PositionIndicator* indicator, size_t initialCapacity);
    ~EditorView() override;

    // ---- the text model ----
    const EditorText& editorText() const { return text_; }
    TextConvention convention() const { return text_.convention(); }
    TextLimits limits() const { return limits_; }
    size_t physicalOffset(size_t p) const { return text_.physicalOffset(p); }
    uint8_t bufferChar(size_t p) const { return text_.byteAt(p); }
    // The whole text, for tests and for writing it out.
    std::string text() const { return text_.bytes(); }

    void resetText(size_t length);
    bool insertText(std::string_view bytes, bool selectInserted);
    virtual bool insertFromEditor(EditorView& source);
    // The single primitive that changes text: the selection is replaced by length bytes from
    // the block *holder at offset, reached only after this buffer may have been resized.
    bool insertBlock(const uint8_t* const* holder, size_t sourceOffset, size_t length, bool allowUndo,
                     bool selectInserted);
    void deleteSelection();
    void deleteRange(size_t start, size_t end, bool selectionFirst);
    void setSelection(size_t start, size_t end, bool cursorAtStart);
    void placeCursor(size_t p, uint8_t mode);
    bool hasSelection() const { return text_.hasSelection(); }
    bool isClipboard() const;
    bool cursorOnScreen() const;

    // ---- navigation (text offset -> text offset) ----
    size_t lineStart(size_t p) const { return text_.lineStart(p); }
    size_t lineEnd(size_t p) const { return text_.lineEnd(p); }
    size_t nextChar(size_t p) const { return text_.nextChar(p); }
    size_t prevChar(size_t p) const { return text_.prevChar(p); }
    size_t nextLine(size_t p) const { return text_.nextLine(p); }
    size_t prevLine(size_t p) const { return text_.prevLine(p); }
    size_t nextWord(size_t p) const { return text_.nextWord(p); }
    size_t prevWord(size_t p) const { return text_.prevWord(p); }
    size_t moveByLines(size_t p, long count) const { return text_.moveByLines(p, count); }
    int columnOf(size_t lineStartOffset, size_t p) const;
    size_t offsetAtColumn(size_t lineStartOffset, long column) const {
        return text_.offsetAtColumn(lineStartOffset, column);
    }
    size_t offsetAtPoint(ui::Point mouse) const;  // mouse in screen coordinates

    // ---- editing commands ----
    bool copyToClipboard();
    void cutToClipboard();
    void pasteFromClipboard();
    // A terminal paste (UTF-8, LF line ends), inserted whole as one undo step or refused whole.
    void pasteText(std::string_view utf8);
    void undoLastEdit();
    void breakLine();
    void toggleOverwrite();
    void beginBlockSelection();
    void hideSelection();
    void insertDate();
    void insertWeekday();
    // A typed character given as its CP437 byte (tab or 32..255), in insert or overwrite mode.
    void typeCharacter(uint8_t ch);
    // A typed character given as Unicode; ignored where the text cannot hold it.
    void typeUnicode(char32_t ch);

    // ---- search and replace ----
    void askFind();
    void askReplace();
    void runSearchReplace();
    bool searchForward(std::string_view findText, uint16_t searchOptions);

    // ---- view maintenance ----
    void keepCursorVisible(bool centre);
    void scrollTo(int column, int line);
    void lockUpdates();
    void unlockUpdates();
    void requestUpdate(uint8_t bits);
    void flushUpdates();
    void drawLines(int row, int count, size_t offset);
    // Where a walk along a line stopped: at offset, standing in column.
    struct LineStop {
        size_t offset;
        long column;
        bool lineEnd = false;  // offset is the line's end (or the text's)
    };
    // One text line from offset into width cells, beginning at column firstColumn; returns
    // where the walk stopped: at the line's end, or at the first column past the cells.
    LineStop renderLine(term::Cell* cells, size_t offset, int firstColumn, int width, uint16_t colors) const;
    // Tells the framework the states of the view's commands: all off while it is not active.
    void updateCommandStates();

    // ---- overridable operations ----
    // Turns a key event into a command event or a key prefix; others pass unchanged.
    virtual void translateKey(ui::Event& event);
    // The block in the program's buffer area.
    virtual void releaseBuffer();
    virtual void allocateBuffer();
    // Makes room for at least newCapacity bytes; this view keeps its first capacity.
    bool resizeBuffer(size_t newCapacity) override;

    // ---- framework ----
    void handleEvent(ui::Event& event) override;
    PasteTaking pasteTaking(std::string_view text) const override;
    void draw() override;
    ui::Palette getPalette() const override;
    void setState(uint16_t flag, bool enable) override;
    void changeBounds(const ui::Rect& bounds) override;

    // ---- state ----
    ui::ScrollBar* horizontalBar() const { return horizontalBar_; }
    ui::ScrollBar* verticalBar() const { return verticalBar_; }
    PositionIndicator* indicator() const { return indicator_; }
    const uint8_t* buffer() const { return text_.buffer(); }
    const std::string& dateText() const { return dateText_; }
    const std::string& weekdayText() const { return weekdayText_; }
    size_t capacity() const { return text_.capacity(); }
    size_t textLength() const { return text_.length(); }
    size_t gapLength() const { return text_.gapLength(); }
    size_t selectionStart() const { return text_.selectionStart(); }
    size_t selectionEnd() const { return text_.selectionEnd(); }
    size_t cursorOffset() const { return text_.cursor(); }
    size_t undoDeleted() const { return text_.undoDeleted(); }
    size_t undoInserted() const { return text_.undoInserted(); }
    ui::Point cursorPos() const { return cursorPos_; }
    ui::Point scrollPos() const { return scrollPos_; }
    ui::Point extent() const { return extent_; }
    bool isValid() const { return isValid_; }
    bool undoEnabled() const { return undoEnabled_; }
    void setUndoEnabled(bool on) { undoEnabled_ = on; }
    bool modified() const { return modified_; }
    void setModified(bool on) { modified_ = on; }
    bool blockSelecting() const { return blockSelecting_; }
    bool overwriteMode() const { return overwriteMode_; }
    bool autoIndent() const { return autoIndent_; }
    void setAutoIndent(bool on) { autoIndent_ = on; }
    uint16_t keyPrefix() const { return keyPrefix_; }

protected:
    // The view's commands as they are while it is active; each is off while it is not.
    struct CommandStates {
        ui::CommandSwitch& commands;
        bool active;
        void set(uint16_t command, bool enable) const;
    };
    virtual void setCommandStates(const CommandStates& states) const;
    // Sets the block to exactly newCapacity bytes, keeping the text after the gap and the
    // undo area at its end; false leaves everything as it was.
    bool changeCapacity(size_t newCapacity) { return text_.changeCapacity(newCapacity); }
    // Where the text of a loaded file goes: the last length bytes of the block.
    uint8_t* loadArea(size_t length) { return const_cast<uint8_t*>(text_.buffer()) + text_.capacity() - length; }
    void setConvention(TextConvention convention) { text_.setConvention(convention); }
    void setLimits(TextLimits limits);
    void setValid(bool valid) { isValid_ = valid; }

private:
    // After the cursor moved or the text changed: its line and column, the drawing cache.
    void followCursor();
    // After a replacement of the selection: scrolling, lines, modified mark, redraw.
    void followChange(const TextChange& change);
    int lineWidthLimit() const;
    // Makes the horizontal scroll reach the end of the line a walk stopped on.
    void widenToLine(const LineStop& stop);
    // Runs an editing or movement command; false when it is not one of the editor's.
    bool performCommand(uint16_t command, uint8_t mode);
    void trackMouse(ui::Event& event, uint8_t mode);
    void updateBars();
    void showHelpers(bool visible);
    bool insertTyped(std::string_view bytes);
    // Characters converted for this text, or refused (none: a DOS text lacks one of them).
    bool insertConverted(const std::optional<std::string>& bytes, bool selectInserted);

    ui::ScrollBar* horizontalBar_;
    ui::ScrollBar* verticalBar_;
    PositionIndicator* indicator_;
    EditorText text_;
    TextLimits limits_ = TextLimits::dos;
    size_t initialCapacity_ = 0;
    std::string dateText_;
    std::string weekdayText_;
    ui::Point cursorPos_;
    ui::Point scrollPos_;
    ui::Point extent_{maxLineWidth, 1};
    int topLine_ = 0;
    size_t topLineOffset_ = 0;
    bool isValid_ = false;  // construction succeeded
    bool undoEnabled_ = true;
    bool modified_ = false;
    bool blockSelecting_ = false;
    bool overwriteMode_ = false;
    bool autoIndent_ = false;
    uint8_t lockDepth_ = 0;
    uint8_t pendingUpdates_ = 0;
    uint16_t keyPrefix_ = 0;
    std::vector<term::Cell> frameCells_;  // a row drawn where something covers it, kept between frames
};

}  // namespace editor
