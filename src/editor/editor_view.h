#pragma once
// The text-editing view of both programs: one CP437 text with CR LF line ends in a gap
// buffer, with cursor, selection, scrolling, one level of undo and a program-wide clipboard.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/editor_commands.h"
#include "terminal/screen_buffer.h"
#include "ui/view.h"

namespace ui {
class ScrollBar;
}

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

// Bytes that form words: digits, ASCII letters and the underscore; no umlaut is one.
extern const std::array<bool, 256> wordChars;
inline bool isWordChar(uint8_t ch) { return wordChars[ch]; }

class EditorView : public ui::View {
public:
    EditorView(const ui::Rect& bounds, ui::ScrollBar* horizontalBar, ui::ScrollBar* verticalBar,
               PositionIndicator* indicator, uint32_t initialCapacity);
    ~EditorView() override;

    // ---- the text model ----
    uint32_t physicalOffset(uint32_t p) const { return p < cursorOffset ? p : p + gapLength; }
    uint8_t bufferChar(uint32_t p) const { return buffer[physicalOffset(p)]; }
    // The whole text, for tests and for writing it out.
    std::string text() const;

    void resetText(uint32_t length);
    bool insertText(std::string_view bytes, bool selectInserted);
    virtual bool insertFromEditor(EditorView& source);
    // The single primitive that changes text: the selection is replaced by length bytes from
    // the block *holder at offset, reached only after this buffer may have been resized.
    bool insertBlock(uint8_t* const* holder, uint32_t sourceOffset, uint32_t length, bool allowUndo,
                     bool selectInserted);
    void deleteSelection();
    void deleteRange(uint32_t start, uint32_t end, bool selectionFirst);
    void setSelection(uint32_t start, uint32_t end, bool cursorAtStart);
    void placeCursor(uint32_t p, uint8_t mode);
    bool hasSelection() const { return selectionStart != selectionEnd; }
    bool isClipboard() const;
    bool cursorOnScreen() const;

    // ---- navigation (text offset -> text offset) ----
    uint32_t lineStart(uint32_t p) const;
    uint32_t lineEnd(uint32_t p) const;
    uint32_t nextChar(uint32_t p) const;
    uint32_t prevChar(uint32_t p) const;
    uint32_t nextLine(uint32_t p) const { return nextChar(lineEnd(p)); }
    uint32_t prevLine(uint32_t p) const { return lineStart(prevChar(p)); }
    uint32_t nextWord(uint32_t p) const;
    uint32_t prevWord(uint32_t p) const;
    uint32_t moveByLines(uint32_t p, int count) const;
    int columnOf(uint32_t lineStartOffset, uint32_t p) const;
    uint32_t offsetAtColumn(uint32_t lineStartOffset, int column) const;
    uint32_t offsetAtPoint(ui::Point mouse) const;  // mouse in screen coordinates

    // ---- editing commands ----
    bool copyToClipboard();
    void cutToClipboard();
    void pasteFromClipboard();
    void undoLastEdit();
    void breakLine();
    void toggleOverwrite();
    void beginBlockSelection();
    void hideSelection();
    void insertDate();
    void insertWeekday();
    // A typed character (tab or 32..255), in insert or overwrite mode.
    void typeCharacter(uint8_t ch);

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
    void drawLines(int row, int count, uint32_t offset);
    // One text line from offset into cells, which hold at least width (<= 256) cells.
    void renderLine(term::Cell* cells, uint32_t offset, int width, uint16_t colors) const;
    void setCommandState(uint16_t command, bool enable);

    // ---- overridable operations ----
    // Turns a key event into a command event or a key prefix; others pass unchanged.
    virtual void translateKey(ui::Event& event);
    // The block in the program's buffer area, registered through the `buffer` field.
    virtual void releaseBuffer();
    virtual void allocateBuffer();
    // Makes room for at least newCapacity bytes; this view keeps its first capacity.
    virtual bool resizeBuffer(uint32_t newCapacity);
    virtual void updateCommandStates();

    // ---- framework ----
    void handleEvent(ui::Event& event) override;
    void draw() override;
    ui::Palette getPalette() const override;
    void setState(uint16_t flag, bool enable) override;
    void changeBounds(const ui::Rect& bounds) override;

    // ---- fields ----
    ui::ScrollBar* horizontalBar;
    ui::ScrollBar* verticalBar;
    PositionIndicator* indicator;
    uint8_t* buffer = nullptr;
    std::string dateText;
    std::string weekdayText;
    uint32_t capacity = 0;
    uint32_t textLength = 0;
    uint32_t gapLength = 0;
    uint32_t selectionStart = 0;
    uint32_t selectionEnd = 0;
    uint32_t cursorOffset = 0;
    ui::Point cursorPos;
    ui::Point scrollPos;
    ui::Point extent{maxLineWidth, 1};
    int topLine = 0;
    uint32_t topLineOffset = 0;
    uint32_t undoDeleted = 0;
    uint32_t undoInserted = 0;
    bool isValid = false;  // construction succeeded
    bool undoEnabled = true;
    bool modified = false;
    bool blockSelecting = false;
    bool overwriteMode = false;
    bool autoIndent = false;
    uint8_t lockDepth = 0;
    uint8_t pendingUpdates = 0;
    uint16_t keyPrefix = 0;

protected:
    // Sets the block to exactly newCapacity bytes, keeping the text after the gap and the
    // undo area at its end; false leaves everything as it was.
    bool changeCapacity(uint32_t newCapacity);

private:
    uint32_t countLineBreaks(uint32_t physicalStart, uint32_t length) const;
    void moveGapTo(uint32_t p);
    // Runs an editing or movement command; false when it is not one of the editor's.
    bool performCommand(uint16_t command, uint8_t mode);
    void trackMouse(ui::Event& event, uint8_t mode);
    void updateBars();
    void showHelpers(bool visible);
};

}  // namespace editor
