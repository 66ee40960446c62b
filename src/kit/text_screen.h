#pragma once
// Direct text-screen services below the framework: the text window, the cursor, the kit's
// colours and writing. Positions are 1-based and relative to the text window's top-left
// corner; writing is clipped to the window.
#include <cstdint>
#include <string_view>

#include "terminal/screen_buffer.h"

namespace kit {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// The screen the kit works on; until a program attaches its own, a private 80x25 one.
void attachScreen(term::ScreenBuffer& buffer);
void detachScreen();
term::ScreenBuffer& screen();

// The program sets this from what the terminal can show.
void setColourDisplay(bool colour);
bool isColourDisplay();

struct TextWindow {
    int left = 1, top = 1, right = kScreenColumns, bottom = kScreenRows;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool operator==(const TextWindow&) const = default;
};

// The window together with the cursor (absolute, 1-based), to be set back as one.
struct WindowState {
    TextWindow window;
    int cursorColumn = 1, cursorRow = 1;
    bool operator==(const WindowState&) const = default;
};

// Accepted only when 1 <= left <= right <= 80 and 1 <= top <= bottom <= 25; the cursor goes
// to the window's top-left corner. Returns whether it was accepted.
bool setWindow(int left, int top, int right, int bottom);
void setFullWindow();
TextWindow currentWindow();
WindowState saveWindowState();
void restoreWindowState(const WindowState& state);

// Cursor inside the window; a position outside it is ignored.
void gotoXY(int column, int row);
int whereX();
int whereY();

// Start and end scan line of the cursor; a start line with bit 5 set hides it.
struct CursorShape {
    uint8_t startLine = 6, endLine = 7;
    bool operator==(const CursorShape&) const = default;
};
inline constexpr CursorShape kHiddenCursor{0x20, 0};
// The shape the screen shows now; the start-up sequence remembers it for showCursor.
CursorShape readCursorShape();
void rememberCursorShape(CursorShape shape);
void hideCursor();
void showCursor();
bool cursorVisible();

// Attribute byte: background in bits 4-6, blink bit 7, text colour in bits 0-3.
uint8_t makeAttribute(uint8_t foreground, uint8_t background);
uint8_t textAttribute();
void setTextAttribute(uint8_t attribute);
void setTextColour(uint8_t colour);      // 16 and up sets blink
void setTextBackground(uint8_t colour);  // only 0..7 reach the attribute
// Sets kitForeground and kitBackground and applies them.
void setKitColours(uint8_t foreground, uint8_t background);
uint8_t kitForeground();
uint8_t kitBackground();

// Blanks the window in the current attribute; the cursor goes to its top-left corner.
void clearWindow();
void writeAt(int column, int row, std::string_view text);
void drawHorizontalLine(int column, int row, uint8_t ch, int count);
void drawVerticalLine(int column, int row, uint8_t ch, int count);
// In the given text colour only when it differs from kitBackground on a colour display.
void writeInColour(int column, int row, std::string_view text, uint8_t colour);
// Starts at left + trunc((right - left) / 2 - length / 2); inverse writes kitBackground on
// kitForeground, blink adds 128 to the text colour; the attribute is restored afterwards.
void writeCentred(int left, int right, int row, std::string_view text, bool inverse, bool blink);

// Cells only (not the cursor), as far as both screens reach.
void copyScreenCells(const term::ScreenBuffer& from, term::ScreenBuffer& to);

// Window, colours, cursor and colour flag back to their start values.
void resetScreenState();

}  // namespace kit
