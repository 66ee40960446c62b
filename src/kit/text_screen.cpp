/*
 * Writes characters into a screen buffer through a clipping window and keeps the cursor, window
 * and colours that go with it. Drawing ends in putCell, which drops cells outside the window or
 * the buffer and uses the current attribute. Positions are 1-based and window-relative for
 * callers, while the buffer and its cursor count from 0 in absolute cells. All settings sit in one
 * program-state part; functions that change the attribute for a single text put it back
 * afterwards.
 */
#include "kit/text_screen.h"

#include <algorithm>
#include <cmath>

#include "host/program_state.h"

namespace kit {

namespace {

// attribute is what gets written; foreground and background are the kit's own pair, set by
// setKitColours. They can differ from attribute after setTextColour, setTextBackground or
// setTextAttribute.
struct ScreenState {
    term::ScreenBuffer* attached = nullptr;
    bool colourDisplay = true;
    TextWindow window;
    uint8_t attribute = 0x0F;
    uint8_t foreground = 15;
    uint8_t background = 0;
    bool cursorShown = true;
    CursorShape shape;
};

ScreenState& state() { return host::programState().part<ScreenState>(); }

// What the kit draws on while no screen is attached.
struct OwnScreen {
    term::ScreenBuffer buffer{kScreenColumns, kScreenRows};
};

term::ScreenBuffer& ownScreen() { return host::programState().part<OwnScreen>().buffer; }

// Absolute 1-based cell, if it lies in the window and on the buffer.
term::Cell* windowCell(const TextWindow& w, int column, int row) {
    // With the window's left edge at 11, column 1 gives x = 11 and buffer index 10. The buffer is
    // checked as well as the window, since an attached screen may be smaller than 80x25.
    int x = w.left + column - 1;
    int y = w.top + row - 1;
    if (x < w.left || x > w.right || y < w.top || y > w.bottom) return nullptr;
    term::ScreenBuffer& buffer = screen();
    if (!buffer.contains(x - 1, y - 1)) return nullptr;
    return &buffer.at(x - 1, y - 1);
}

void putCell(int column, int row, uint8_t ch) {
    const ScreenState& s = state();
    if (term::Cell* cell = windowCell(s.window, column, row)) *cell = term::cp437Cell(ch, s.attribute);
}

// Text that reaches the right edge would leave the cursor outside the window, where gotoXY ignores
// it. So 5 characters from column 78 of an 80-wide window give 83, held at 80. The row is not
// clamped: outside the window the cursor stays put.
void placeCursorAfter(int column, int row) {
    int last = state().window.width();
    gotoXY(std::clamp(column, 1, last), row);
}

}  // namespace

// Only the address is kept, so the buffer must outlive its use here or be detached first.
void attachScreen(term::ScreenBuffer& buffer) { state().attached = &buffer; }
void detachScreen() { state().attached = nullptr; }
term::ScreenBuffer& screen() { return state().attached ? *state().attached : ownScreen(); }

void setColourDisplay(bool colour) { state().colourDisplay = colour; }
bool isColourDisplay() { return state().colourDisplay; }

bool setWindow(int left, int top, int right, int bottom) {
    bool accepted =
        1 <= left && left <= right && right <= kScreenColumns && 1 <= top && top <= bottom && bottom <= kScreenRows;
    // A refused window leaves both the old window and the cursor as they were.
    if (!accepted) return false;
    // The window must be stored first, because gotoXY checks and offsets against it.
    state().window = TextWindow{left, top, right, bottom};
    gotoXY(1, 1);
    return true;
}

void setFullWindow() { setWindow(1, 1, kScreenColumns, kScreenRows); }
TextWindow currentWindow() { return state().window; }

WindowState saveWindowState() {
    const term::CursorState& cursor = screen().cursor;
    return WindowState{state().window, cursor.x + 1, cursor.y + 1};
}

void restoreWindowState(const WindowState& saved) {
    if (!setWindow(saved.window.left, saved.window.top, saved.window.right, saved.window.bottom)) return;
    // setWindow has just moved the cursor to the corner. The saved position is absolute and may
    // lie outside the window, so it is written directly instead of through gotoXY.
    screen().cursor.x = saved.cursorColumn - 1;
    screen().cursor.y = saved.cursorRow - 1;
}

void gotoXY(int column, int row) {
    if (column < 1 || row < 1 || column > state().window.width() || row > state().window.height()) return;
    // Minus 2 because window edge and column both count from 1 and the cursor from 0: left 11 and
    // column 1 give 10.
    screen().cursor.x = state().window.left + column - 2;
    screen().cursor.y = state().window.top + row - 2;
}

// The reverse of gotoXY. The result falls below 1 or beyond the width when the cursor stands
// outside the window.
int whereX() { return screen().cursor.x + 2 - state().window.left; }
int whereY() { return screen().cursor.y + 2 - state().window.top; }

CursorShape readCursorShape() {
    const term::CursorState& cursor = screen().cursor;
    if (!cursor.visible) return kHiddenCursor;
    // The buffer knows only block or line, so these two shapes stand for them, and showCursor
    // turns each back into the same flag.
    return cursor.block ? CursorShape{0, 7} : CursorShape{6, 7};
}

void rememberCursorShape(CursorShape shape) {
    // A program started with the cursor off still wants one when the kit shows it.
    state().shape = (shape.startLine & 0x20) ? CursorShape{} : shape;
}

void hideCursor() {
    screen().cursor.visible = false;
    state().cursorShown = false;
}

void showCursor() {
    screen().cursor.visible = true;
    screen().cursor.block = state().shape.startLine <= state().shape.endLine / 2;
    state().cursorShown = true;
}

bool cursorVisible() { return state().cursorShown; }

uint8_t makeAttribute(uint8_t foreground, uint8_t background) {
    // The background keeps three bits, so it cannot spill into the blink bit: foreground 15 on
    // background 4 gives 0x4F.
    return static_cast<uint8_t>(((background & 0x07) << 4) | (foreground & 0x8F));
}

uint8_t textAttribute() { return state().attribute; }
void setTextAttribute(uint8_t attribute) { state().attribute = attribute; }

void setTextColour(uint8_t colour) {
    state().attribute = static_cast<uint8_t>((state().attribute & 0x70) | (colour & 0x8F));
}

void setTextBackground(uint8_t colour) {
    state().attribute = static_cast<uint8_t>((state().attribute & 0x8F) | ((colour & 0x07) << 4));
}

void setKitColours(uint8_t foreground, uint8_t background) {
    state().foreground = foreground;
    state().background = background;
    setTextColour(foreground);
    setTextBackground(background);
}

uint8_t kitForeground() { return state().foreground; }
uint8_t kitBackground() { return state().background; }

void clearWindow() {
    const TextWindow w = state().window;
    for (int row = 1; row <= w.height(); ++row)
        for (int column = 1; column <= w.width(); ++column) putCell(column, row, ' ');
    gotoXY(1, 1);
}

void writeAt(int column, int row, std::string_view text) {
    // The cast to unsigned keeps character codes above 127 from turning negative.
    for (size_t i = 0; i < text.size(); ++i) putCell(column + static_cast<int>(i), row, static_cast<uint8_t>(text[i]));
    placeCursorAfter(column + static_cast<int>(text.size()), row);
}

void drawHorizontalLine(int column, int row, uint8_t ch, int count) {
    for (int i = 0; i < count; ++i) putCell(column + i, row, ch);
    // A negative count draws nothing and must not pull the cursor left of column.
    placeCursorAfter(column + std::max(count, 0), row);
}

// Unlike the horizontal line, this leaves the cursor where it was.
void drawVerticalLine(int column, int row, uint8_t ch, int count) {
    for (int i = 0; i < count; ++i) putCell(column, row + i, ch);
}

void writeInColour(int column, int row, std::string_view text, uint8_t colour) {
    uint8_t saved = state().attribute;
    // Text in the background's own colour would be invisible, so the current attribute is used
    // then.
    if (colour != state().background && state().colourDisplay) setTextColour(colour);
    writeAt(column, row, text);
    state().attribute = saved;
}

void writeCentred(int left, int right, int row, std::string_view text, bool inverse, bool blink) {
    double offset = (right - left) / 2.0 - static_cast<double>(text.size()) / 2.0;
    // For left 1, right 80 and 4 characters the offset is 39.5 - 2 = 37.5, cut to 37, so the text
    // starts at column 38. A text wider than the range gets a negative offset and starts left of
    // it.
    int column = left + static_cast<int>(std::trunc(offset));
    uint8_t saved = state().attribute;
    // The swap takes the kit's colours, not the current attribute. White on black, 15 and 0,
    // becomes 0x70, since only three bits of the 15 fit the background.
    if (inverse) state().attribute = makeAttribute(state().background, state().foreground);
    if (blink) state().attribute |= 0x80;
    writeAt(column, row, text);
    state().attribute = saved;
}

void copyScreenCells(const term::ScreenBuffer& from, term::ScreenBuffer& to) {
    // Taking the smaller size keeps both buffers in range; cells of a larger target beyond it stay
    // unchanged.
    int width = std::min(from.width(), to.width());
    int height = std::min(from.height(), to.height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) to.at(x, y) = from.at(x, y);
}

void resetScreenState() {
    // The fresh state has no attached screen, so the pointer is carried across the reset.
    term::ScreenBuffer* attached = state().attached;
    state() = ScreenState{};
    state().attached = attached;
}

}  // namespace kit
