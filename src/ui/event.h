#pragma once
// Events as the views see them: keys, mouse actions, commands and broadcasts.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "text/cp437.h"
#include "ui/geometry.h"

namespace ui {

class View;

enum EventKind : uint16_t {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evKeyDown = 0x0010,
    evMouseWheel = 0x0020,  // where the mouse stands, like a click; not among evMouse
    evCommand = 0x0100,
    evBroadcast = 0x0200,

    evMouse = 0x000F,
    evKeyboard = 0x0010,
    evMessage = 0xFF00,
    evAll = 0xFFFF,
};

// A typed character comes with its Unicode value (unicode) and, where CP437 has it, the PC key
// code of today (keyCode, charCode); a character CP437 lacks has keyCode and charCode 0.
struct KeyDownEvent {
    uint16_t keyCode = 0;  // scan code x 256 + character
    uint8_t charCode = 0;
    uint8_t scanCode = 0;
    uint8_t shiftState = 0;  // term::ShiftFlags
    char32_t unicode = 0;    // the typed character; 0 for keys that type none
};

struct MouseEvent {
    Point where;          // screen position; views convert with makeLocal
    uint8_t buttons = 0;  // term::MouseButtons
    bool doubleClick = false;
    uint8_t shiftState = 0;  // term::ShiftFlags held with the button (Shift-click)
    int8_t wheel = 0;        // evMouseWheel: -1 a notch up, 1 down
};

// Lines a view scrolls for one notch of the wheel.
inline constexpr int wheelLines = 3;

// What a command or broadcast carries: nothing, a view, a text, a list of texts or a
// number. Texts and lists are the sender's and must outlive the event's handling.
//   message(owner(), evBroadcast, cmScrollBarChanged, this);          // a view
//   Event::broadcast(cmSelectWindowNum, MessageInfo::ofNumber(3));    // a number
//   if (e.message.info.refersTo(bar)) ... e.message.info.text() ...
// Reading it as a kind it does not hold fails an assertion (debug builds) and gives an
// empty value otherwise.
class MessageInfo {
public:
    enum class Kind : uint8_t { none, view, text, texts, number };

    MessageInfo() = default;
    MessageInfo(std::nullptr_t) {}
    MessageInfo(View* view) : value_(view) {}
    MessageInfo(const std::string* text) : value_(text) {}
    MessageInfo(const std::vector<std::string>* texts) : value_(texts) {}
    static MessageInfo ofNumber(long n) {
        MessageInfo info;
        info.value_ = n;
        return info;
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNone() const { return kind() == Kind::none; }
    // Whether the info is this very view (never for another kind).
    bool refersTo(const View* view) const { return kind() == Kind::view && std::get<View*>(value_) == view; }

    View* view() const { return read<View*>(Kind::view, "a view", nullptr); }
    const std::string& text() const { return *read<const std::string*>(Kind::text, "a text", &emptyText()); }
    const std::vector<std::string>& texts() const {
        return *read<const std::vector<std::string>*>(Kind::texts, "a list of texts", &emptyTexts());
    }
    long number() const { return read<long>(Kind::number, "a number", 0L); }

private:
    template <typename T>
    T read(Kind wanted, [[maybe_unused]] const char* what, T fallback) const {
#ifndef NDEBUG
        if (kind() != wanted) {
            std::fprintf(stderr, "message info read as %s, but it holds kind %d\n", what, static_cast<int>(kind()));
            assert(!"message info read as a kind it does not hold");
        }
#endif
        if (kind() != wanted) return fallback;
        const T value = std::get<T>(value_);
        return value ? value : fallback;
    }
    static const std::string& emptyText() {
        static const std::string empty;
        return empty;
    }
    static const std::vector<std::string>& emptyTexts() {
        static const std::vector<std::string> empty;
        return empty;
    }

    // In the order of Kind.
    std::variant<std::monostate, View*, const std::string*, const std::vector<std::string>*, long> value_;
};

struct MessageEvent {
    uint16_t command = 0;
    MessageInfo info;
};

struct Event {
    uint16_t what = evNothing;
    KeyDownEvent keyDown;
    MouseEvent mouse;
    MessageEvent message;

    // unicode 0: the character of a CP437 key code, if it types one.
    static Event key(uint16_t keyCode, uint8_t shiftState = 0, char32_t unicode = 0) {
        Event e;
        e.what = evKeyDown;
        e.keyDown.keyCode = keyCode;
        e.keyDown.charCode = static_cast<uint8_t>(keyCode & 0xFF);
        e.keyDown.scanCode = static_cast<uint8_t>(keyCode >> 8);
        e.keyDown.shiftState = shiftState;
        const uint8_t c = e.keyDown.charCode;
        e.keyDown.unicode = unicode ? unicode : c >= 0x20 && c != 0x7F ? cp437::toUnicode(c) : 0;
        return e;
    }
    static Event makeMessage(uint16_t what, uint16_t command, MessageInfo info = {}) {
        Event e;
        e.what = what;
        e.message.command = command;
        e.message.info = info;
        return e;
    }
    static Event command(uint16_t command, MessageInfo info = {}) { return makeMessage(evCommand, command, info); }
    static Event broadcast(uint16_t command, MessageInfo info = {}) { return makeMessage(evBroadcast, command, info); }
    static Event mouseEvent(uint16_t what, Point where, uint8_t buttons = 1, bool doubleClick = false,
                            uint8_t shiftState = 0) {
        Event e;
        e.what = what;
        e.mouse.where = where;
        e.mouse.buttons = buttons;
        e.mouse.doubleClick = doubleClick;
        e.mouse.shiftState = shiftState;
        return e;
    }
};

}  // namespace ui
