#pragma once
// What the terminal layer delivers: decoded keys, mouse actions and size changes.
#include <cstdint>
#include <string>

namespace term {

enum MouseButtons : uint8_t { mbLeftButton = 0x01, mbRightButton = 0x02 };

enum class InputKind : uint8_t {
    None,
    Key,        // keyCode, shiftState, unicode
    MouseDown,  // x, y, buttons, doubleClick
    MouseUp,
    MouseMove,   // while a button is held
    MouseAuto,   // a button held still: repeated at the auto-repeat rate
    MouseWheel,  // x, y, wheel: one notch of the wheel
    Resize,      // the terminal changed size; redraw everything
    Paste,       // text: a bracketed paste, whole
};

struct InputEvent {
    InputKind kind = InputKind::None;
    uint16_t keyCode = 0;    // scan code x 256 + CP437 character; 0 for a character CP437 lacks
    uint8_t shiftState = 0;  // ShiftFlags
    char32_t unicode = 0;    // the typed or pasted character; 0 for keys that type none
    int x = 0;               // mouse column, 0-based
    int y = 0;               // mouse row, 0-based
    uint8_t buttons = 0;     // MouseButtons held (for MouseUp: the ones released)
    bool doubleClick = false;
    int8_t wheel = 0;  // MouseWheel: -1 a notch up (away from the user), 1 down
    // Paste: the pasted characters as UTF-8, '\n' for each line end and '\t' for a tab; no
    // other control character.
    std::string text;
};

}  // namespace term
