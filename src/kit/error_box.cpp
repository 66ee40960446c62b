/*
 * Draws the error box over whatever window is active, beeps and blocks until Esc, then puts back
 * the cursor, the window state and, if asked, the cells underneath.
 */
#include "kit/error_box.h"

#include <optional>
#include <string>

#include "kit/box.h"
#include "kit/key_table.h"
#include "kit/kit_beep.h"
#include "kit/kit_hooks.h"
#include "kit/text_screen.h"

namespace kit {

namespace {

constexpr uint8_t kErrorText = 15;       // white
constexpr uint8_t kErrorBackground = 4;  // red

struct ErrorBoxSpan {
    int left, right;
};

ErrorBoxSpan errorBoxSpan(size_t length) {
    // A text of 20 gives width 25 and half 12, so columns 28 to 52. An even width comes out one
    // column wider, as both sides lie half away from column 40.
    int width = length > 11 ? static_cast<int>(length) + 5 : 17;
    int half = width / 2;
    return {40 - half, 40 + half};
}

}  // namespace

void showErrorBox(std::string_view text, ErrorBoxSave save) {
    bool wasVisible = cursorVisible();
    WindowState windowState = saveWindowState();
    std::optional<term::ScreenBuffer> under;
    // The copy must be taken before anything is drawn.
    if (save == ErrorBoxSave::save) under = screen();
    // Box coordinates are window-relative, so rows 23 to 25 need the full window.
    setFullWindow();

    ErrorBoxSpan span = errorBoxSpan(text.size());
    setTextColour(kErrorText);
    setTextBackground(kErrorBackground);
    drawBox(span.left, 23, span.right, 25, kBoxSingle, false, ">> Fehler <<", "");
    drawHorizontalLine(span.left + 1, 24, ' ', span.right - span.left - 1);
    writeCentred(span.left + 1, span.right - 1, 24, text, false, false);

    hideCursor();
    // The box has to be shown before the wait, or the user would not see what Esc is for.
    refreshScreen();
    kitBeep();
    waitForKey(kitKeyEsc);

    if (wasVisible) showCursor();
    if (under) copyScreenCells(*under, screen());
    setKitColours(kitForeground(), kitBackground());
    restoreWindowState(windowState);
    refreshScreen();
}

}  // namespace kit
