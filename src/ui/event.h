#pragma once
// Events as the views see them: keys, mouse actions, commands and broadcasts.
#include <cstdint>

#include "ui/geometry.h"

namespace ui {

enum EventKind : uint16_t {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evKeyDown = 0x0010,
    evCommand = 0x0100,
    evBroadcast = 0x0200,

    evMouse = 0x000F,
    evKeyboard = 0x0010,
    evMessage = 0xFF00,
    evAll = 0xFFFF,
};

struct KeyDownEvent {
    uint16_t keyCode = 0;   // scan code x 256 + character
    uint8_t charCode = 0;
    uint8_t scanCode = 0;
    uint8_t shiftState = 0;  // term::ShiftFlags
};

struct MouseEvent {
    Point where;            // screen position; views convert with makeLocal
    uint8_t buttons = 0;    // term::MouseButtons
    bool doubleClick = false;
};

// A command or broadcast with its info value: a pointer, a number, or both unused.
struct MessageEvent {
    uint16_t command = 0;
    void* infoPtr = nullptr;
    long infoLong = 0;
};

struct Event {
    uint16_t what = evNothing;
    KeyDownEvent keyDown;
    MouseEvent mouse;
    MessageEvent message;

    static Event key(uint16_t keyCode, uint8_t shiftState = 0) {
        Event e;
        e.what = evKeyDown;
        e.keyDown.keyCode = keyCode;
        e.keyDown.charCode = static_cast<uint8_t>(keyCode & 0xFF);
        e.keyDown.scanCode = static_cast<uint8_t>(keyCode >> 8);
        e.keyDown.shiftState = shiftState;
        return e;
    }
    static Event makeMessage(uint16_t what, uint16_t command, void* infoPtr = nullptr, long infoLong = 0) {
        Event e;
        e.what = what;
        e.message.command = command;
        e.message.infoPtr = infoPtr;
        e.message.infoLong = infoLong;
        return e;
    }
    static Event command(uint16_t command, void* infoPtr = nullptr, long infoLong = 0) {
        return makeMessage(evCommand, command, infoPtr, infoLong);
    }
    static Event broadcast(uint16_t command, void* infoPtr = nullptr, long infoLong = 0) {
        return makeMessage(evBroadcast, command, infoPtr, infoLong);
    }
    static Event mouseEvent(uint16_t what, Point where, uint8_t buttons = 1, bool doubleClick = false) {
        Event e;
        e.what = what;
        e.mouse.where = where;
        e.mouse.buttons = buttons;
        e.mouse.doubleClick = doubleClick;
        return e;
    }
};

}  // namespace ui
