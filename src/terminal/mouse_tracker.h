#pragma once
// Turns raw mouse reports into the framework's mouse events: downs with double clicks,
// ups, moves while a button is held and auto-repeats while it is held still.
#include <cstdint>
#include <limits>
#include <vector>

#include "terminal/input_decoder.h"
#include "terminal/input_event.h"

namespace term {

class MouseTracker {
public:
    static constexpr int autoDelayMs = 440;  // about 8 ticks before the first repeat
    static constexpr int autoRepeatMs = 55;  // then one per tick

    // The double-click interval in ticks of 1/18.2 s.
    void setDoubleClickTicks(int ticks) { doubleClickTicks_ = ticks < 0 ? 0 : ticks; }
    void setButtonsSwapped(bool swapped) { swapped_ = swapped; }

    void report(const MouseReport& r, int64_t nowMs, std::vector<InputEvent>& out);
    // Milliseconds until tick() has an auto-repeat to give; -1 while no button is held.
    int msUntilAuto(int64_t nowMs) const;
    void tick(int64_t nowMs, std::vector<InputEvent>& out);

    uint8_t buttons() const { return held_; }

private:
    uint8_t buttonFor(int reported) const;
    InputEvent event(InputKind kind, uint8_t buttons) const;

    int doubleClickTicks_ = 8;
    bool swapped_ = false;
    uint8_t held_ = 0;
    int x_ = 0;
    int y_ = 0;
    uint8_t shiftState_ = 0;
    int64_t nextAutoMs_ = 0;
    uint8_t lastDownButton_ = 0;
    int64_t lastDownMs_ = std::numeric_limits<int64_t>::min();
};

}  // namespace term
