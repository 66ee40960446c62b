#pragma once
// The terminal's twin for tests: events come from a script, the screen is kept for reading.
//
//   term::HeadlessTerminal t;                 // 80x25; installs t.clock() as host::clock()
//   t.script().key(term::kbAltD).typeText("abc").key(term::kbEnter)
//             .mouseClick(10, 5).wait(1000)
//             .call([&] { EXPECT_EQ(t.rowText(0).substr(0, 5), " Date"); })
//             .key(term::kbAltX);
//   app.run(t);
//
// waitEvent() walks the script:
//  - a call step runs its function (which may look at the screen or add steps) and goes on;
//  - a key, mouse or resize step is returned at once (a resize also changes columns()/rows()
//    and carries the new size in the event's x and y);
//  - a wait step stands for the user doing nothing: the clock advances by the timeout
//    (the whole rest of the wait for a negative timeout, at least 1 ms for a timeout of 0),
//    the step shrinks by as much, and waitEvent() returns false;
//  - takeTypedAhead() takes only the event steps that follow at once: a call or wait step
//    stands for the user looking at the screen, and events after it come after that look;
//  - an empty script throws ScriptExhausted, whose what() shows the last screen, so a test
//    whose program still waits for input fails instead of hanging.
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "terminal/input_event.h"
#include "terminal/key_codes.h"
#include "terminal/scripted_clock.h"
#include "terminal/terminal_device.h"

namespace term {

class ScriptExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptStep {
    enum class Kind { Event, Wait, Call };
    Kind kind = Kind::Event;
    InputEvent event;
    int64_t waitMs = 0;
    std::function<void()> call;
};

// A queue of steps; every builder returns the script so calls chain.
class Script {
public:
    Script& key(uint16_t code, uint8_t shiftState = 0);
    Script& keys(std::initializer_list<uint16_t> codes);
    // One key per CP437 byte, with the key's scan code; '\n' and '\r' are Enter, '\t' Tab.
    Script& typeText(std::string_view cp437);
    // One key per UTF-8 character, each with its Unicode value: with the PC key code where
    // CP437 has the character, key code 0 where it has not (as a terminal delivers it).
    Script& typeUtf8(std::string_view utf8);
    // A bracketed paste of UTF-8 text ('\n' a line end), arriving whole as one event.
    Script& paste(std::string_view utf8);

    Script& mouseDown(int x, int y, uint8_t buttons = mbLeftButton, bool doubleClick = false);
    Script& mouseUp(int x, int y, uint8_t buttons = mbLeftButton);
    Script& mouseMove(int x, int y, uint8_t buttons = mbLeftButton);
    Script& mouseAuto(int x, int y, uint8_t buttons = mbLeftButton);
    Script& mouseClick(int x, int y, uint8_t buttons = mbLeftButton);        // down, up
    Script& mouseDoubleClick(int x, int y, uint8_t buttons = mbLeftButton);  // click, double down, up
    Script& mouseDrag(int fromX, int fromY, int toX, int toY, uint8_t buttons = mbLeftButton);
    // notches of the wheel over (x, y): negative up, positive down, one event each
    Script& mouseWheel(int x, int y, int notches);

    Script& resize(int columns, int rows);
    Script& wait(int ms);
    Script& call(std::function<void()> fn);
    Script& event(const InputEvent& e);

    bool empty() const { return steps_.empty(); }
    size_t size() const { return steps_.size(); }
    void clear() { steps_.clear(); }

private:
    friend class HeadlessTerminal;
    Script& mouse(InputKind kind, int x, int y, uint8_t buttons, bool doubleClick = false);
    std::deque<ScriptStep> steps_;
};

class HeadlessTerminal : public TerminalDevice {
public:
    explicit HeadlessTerminal(int columns = 80, int rows = 25);
    ~HeadlessTerminal() override;
    HeadlessTerminal(const HeadlessTerminal&) = delete;
    HeadlessTerminal& operator=(const HeadlessTerminal&) = delete;

    Script& script() { return script_; }
    ScriptedClock& clock() { return clock_; }

    // TerminalDevice
    int columns() const override { return columns_; }
    int rows() const override { return rows_; }
    void present(const ScreenBuffer& screen) override;
    void invalidate() override { ++invalidateCount_; }
    void showPicture(const Picture& picture, const CellArea& area) override;
    void removePicture() override { pictureShown_ = false; }
    bool takeOutputLoss() override { return std::exchange(outputLost_, false); }
    bool waitEvent(InputEvent& out, int timeoutMs) override;
    bool takeTypedAhead(InputEvent& out) override;
    void setDoubleClickTicks(int ticks) override { doubleClickTicks_ = ticks; }
    void setButtonsSwapped(bool swapped) override { buttonsSwapped_ = swapped; }
    void suspend() override {
        ++suspendCount_;
        suspended_ = true;
    }
    void resume() override {
        ++resumeCount_;
        suspended_ = false;
    }
    void bell() override { ++bellCount_; }

    // The last presented screen.
    const ScreenBuffer& screen() const { return screen_; }
    std::string rowText(int y) const;    // CP437 ('?' for what it lacks); empty outside the screen
    std::string rowUtf8(int y) const;    // the row's characters as UTF-8
    uint8_t charAt(int x, int y) const;  // CP437, as rowText
    uint8_t attrAt(int x, int y) const;
    const CursorState& cursor() const { return screen_.cursor; }
    // Where CP437 text first appears on the screen (row by row); false when nowhere.
    bool findText(std::string_view cp437, int* x = nullptr, int* y = nullptr) const;
    bool screenContains(std::string_view cp437) const { return findText(cp437); }
    // All rows as UTF-8 between bars, one per line, for failure messages.
    std::string dump() const;

    // What the program asked of the device.
    int presentCount() const { return presentCount_; }
    int invalidateCount() const { return invalidateCount_; }
    int bellCount() const { return bellCount_; }
    int suspendCount() const { return suspendCount_; }
    int resumeCount() const { return resumeCount_; }
    bool suspended() const { return suspended_; }
    int doubleClickTicks() const { return doubleClickTicks_; }
    bool buttonsSwapped() const { return buttonsSwapped_; }
    // The last picture shown and its area (kept after its removal); whether it stands now.
    const std::optional<Picture>& lastPicture() const { return lastPicture_; }
    const CellArea& lastPictureArea() const { return lastPictureArea_; }
    bool pictureShown() const { return pictureShown_; }
    int pictureCount() const { return pictureCount_; }
    // The next present() loses its output, as a terminal that stopped taking bytes would.
    void loseNextOutput() { loseNextOutput_ = true; }

private:
    ScriptedClock clock_;
    Script script_;
    ScreenBuffer screen_;
    int columns_;
    int rows_;
    int presentCount_ = 0;
    int invalidateCount_ = 0;
    int bellCount_ = 0;
    int suspendCount_ = 0;
    int resumeCount_ = 0;
    bool suspended_ = false;
    int doubleClickTicks_ = 8;
    bool buttonsSwapped_ = false;
    std::optional<Picture> lastPicture_;
    CellArea lastPictureArea_;
    bool pictureShown_ = false;
    int pictureCount_ = 0;
    bool loseNextOutput_ = false;
    bool outputLost_ = false;
};

}  // namespace term
