/*
 * Plays a scripted user to a program: the Script builders append steps to a queue, and waitEvent
 * consumes them from the front, running calls, handing out events and advancing the clock for
 * waits. Key, mouse, paste and resize builders all end in event(), which queues one step per input
 * event. present keeps a copy of the screen, and the reading methods and dump look at that copy.
 * The constructor installs the terminal's clock as the host clock and the destructor takes it out
 * again.
 */
#include "terminal/headless_terminal.h"

#include <algorithm>
#include <utility>

#include "terminal/key_map.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace term {

Script& Script::event(const InputEvent& e) {
    ScriptStep step;
    step.event = e;
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::key(uint16_t code, uint8_t shiftState) {
    InputEvent e;
    e.kind = InputKind::Key;
    e.keyCode = code;
    e.shiftState = shiftState;
    return event(e);
}

Script& Script::keys(std::initializer_list<uint16_t> codes) {
    for (uint16_t code : codes) key(code);
    return *this;
}

Script& Script::typeUtf8(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const utf8::Decoded d = utf8::decode(utf8, i);
        // The index moves on before the validity test, so a malformed sequence is skipped and not
        // decoded again.
        i += static_cast<size_t>(d.length);
        if (!d.valid) continue;
        if (d.ch < 0x80) {
            typeText(std::string(1, static_cast<char>(d.ch)));
            continue;
        }
        InputEvent e;
        e.kind = InputKind::Key;
        e.keyCode = keyForUnicode(d.ch);
        e.unicode = d.ch;
        event(e);
    }
    return *this;
}

Script& Script::paste(std::string_view utf8) {
    InputEvent e;
    e.kind = InputKind::Paste;
    e.text = utf8;
    return event(e);
}

Script& Script::typeText(std::string_view cp437) {
    for (char c : cp437) {
        // Plain char may be signed; without the cast a CP437 byte from 0x80 up could be negative
        // and pass for a control byte.
        const auto ch = static_cast<uint8_t>(c);
        // Tested ahead of the control range, which also contains 0x0A.
        if (ch == '\n')
            key(kbEnter);
        else if (ch < 0x20)
            key(keyForControlByte(ch));
        else
            key(keyForChar(ch));
    }
    return *this;
}

Script& Script::mouse(InputKind kind, int x, int y, uint8_t buttons, bool doubleClick) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.buttons = buttons;
    e.doubleClick = doubleClick;
    return event(e);
}

Script& Script::mouseDown(int x, int y, uint8_t buttons, bool doubleClick) {
    return mouse(InputKind::MouseDown, x, y, buttons, doubleClick);
}
Script& Script::mouseUp(int x, int y, uint8_t buttons) { return mouse(InputKind::MouseUp, x, y, buttons); }
Script& Script::mouseMove(int x, int y, uint8_t buttons) { return mouse(InputKind::MouseMove, x, y, buttons); }
Script& Script::mouseAuto(int x, int y, uint8_t buttons) { return mouse(InputKind::MouseAuto, x, y, buttons); }

Script& Script::mouseClick(int x, int y, uint8_t buttons) { return mouseDown(x, y, buttons).mouseUp(x, y, buttons); }

Script& Script::mouseDoubleClick(int x, int y, uint8_t buttons) {
    return mouseClick(x, y, buttons).mouseDown(x, y, buttons, true).mouseUp(x, y, buttons);
}

Script& Script::mouseDrag(int fromX, int fromY, int toX, int toY, uint8_t buttons) {
    return mouseDown(fromX, fromY, buttons).mouseMove(toX, toY, buttons).mouseUp(toX, toY, buttons);
}

Script& Script::mouseWheel(int x, int y, int notches) {
    // A count of -3 queues three events with wheel -1; a count of 0 queues none.
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) {
        InputEvent e;
        e.kind = InputKind::MouseWheel;
        e.x = x;
        e.y = y;
        e.wheel = notches < 0 ? -1 : 1;
        event(e);
    }
    return *this;
}

Script& Script::resize(int columns, int rows) {
    InputEvent e;
    e.kind = InputKind::Resize;
    e.x = columns;
    e.y = rows;
    return event(e);
}

Script& Script::wait(int ms) {
    ScriptStep step;
    step.kind = ScriptStep::Kind::Wait;
    step.waitMs = ms;
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::call(std::function<void()> fn) {
    ScriptStep step;
    step.kind = ScriptStep::Kind::Call;
    step.call = std::move(fn);
    steps_.push_back(std::move(step));
    return *this;
}

// The size is read back from screen_, so both counts agree with the buffer as it was built; this
// needs screen_ declared before them.
HeadlessTerminal::HeadlessTerminal(int columns, int rows)
    : screen_(columns, rows), columns_(screen_.width()), rows_(screen_.height()) {
    host::setClock(&clock_);
}

HeadlessTerminal::~HeadlessTerminal() {
    // A terminal created later may have installed its own clock, which must stay in place.
    if (&host::clock() == &clock_) host::setClock(nullptr);
}

void HeadlessTerminal::present(const ScreenBuffer& screen) {
    ++presentCount_;
    // The exchange clears the request, so one call loses its output: screen_ keeps the older
    // picture, though the call has been counted.
    if (std::exchange(loseNextOutput_, false)) {
        outputLost_ = true;
        return;
    }
    screen_ = screen;
}

void HeadlessTerminal::showPicture(const Picture& picture, const CellArea& area) {
    lastPicture_ = picture;
    lastPictureArea_ = area;
    pictureShown_ = true;
    ++pictureCount_;
}

bool HeadlessTerminal::waitEvent(InputEvent& out, int timeoutMs) {
    for (;;) {
        auto& steps = script_.steps_;
        if (steps.empty())
            throw ScriptExhausted("script ran out while the program waits for input; screen:\n" + dump());
        ScriptStep& step = steps.front();
        switch (step.kind) {
        case ScriptStep::Kind::Call: {
            // The function may add steps or clear the script, so it is moved out and its step
            // removed before it runs. Steps it adds go behind those already queued.
            auto fn = std::move(step.call);
            steps.pop_front();
            // Calling an empty std::function would throw.
            if (fn) fn();
            continue;
        }
        case ScriptStep::Kind::Event:
            out = step.event;
            steps.pop_front();
            if (out.kind == InputKind::Resize) {
                // The event keeps the scripted numbers, while the terminal's size is held to at
                // least 1. screen_ changes only with the next present().
                columns_ = std::max(1, out.x);
                rows_ = std::max(1, out.y);
            }
            return true;
        case ScriptStep::Kind::Wait: {
            // A wait of 1000 with a timeout of 300 takes four calls, advancing 300, 300, 300 and
            // 100. A timeout of 0 still advances 1 ms, so a polling program gets through the wait.
            int64_t passed = timeoutMs < 0 ? step.waitMs : std::max(1, timeoutMs);
            passed = std::min(passed, step.waitMs);
            clock_.advance(passed);
            step.waitMs -= passed;
            // A wait of 0 ms also ends here, after one false return.
            if (step.waitMs <= 0) steps.pop_front();
            return false;
        }
        }
    }
}

bool HeadlessTerminal::takeTypedAhead(InputEvent& out) {
    // With an event known to be in front, waitEvent neither moves the clock nor throws; an empty
    // script gives false here.
    if (script_.steps_.empty() || script_.steps_.front().kind != ScriptStep::Kind::Event) return false;
    return waitEvent(out, 0);
}

std::string HeadlessTerminal::rowText(int y) const {
    if (y < 0 || y >= screen_.height()) return {};
    return screen_.rowText(y);
}

uint8_t HeadlessTerminal::charAt(int x, int y) const {
    return screen_.contains(x, y) ? static_cast<uint8_t>(cp437Of(screen_.at(x, y))) : 0;
}

std::string HeadlessTerminal::rowUtf8(int y) const {
    if (y < 0 || y >= screen_.height()) return {};
    return screen_.rowUtf8(y);
}

uint8_t HeadlessTerminal::attrAt(int x, int y) const { return screen_.contains(x, y) ? screen_.at(x, y).attr : 0; }

bool HeadlessTerminal::findText(std::string_view cp437, int* x, int* y) const {
    for (int row = 0; row < screen_.height(); ++row) {
        // CP437 text has one byte per character, so the offset found can serve as the column. Text
        // running over a row's end is not found.
        const std::string text = screen_.rowText(row);
        const size_t at = text.find(cp437);
        if (at != std::string::npos) {
            if (x) *x = static_cast<int>(at);
            if (y) *y = row;
            return true;
        }
    }
    return false;
}

std::string HeadlessTerminal::dump() const {
    std::string out;
    for (int row = 0; row < screen_.height(); ++row) {
        out += '|';
        out += screen_.rowUtf8(row);
        out += "|\n";
    }
    return out;
}

}  // namespace term
