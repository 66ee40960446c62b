#pragma once
// The time of day on the menu-bar row, redrawn when the second has moved on.
#include <cstdint>
#include <string>

#include "host/clock.h"
#include "ui/view.h"

namespace accessories {

// Both desktop gadgets draw in the application's hot-key colour.
inline constexpr uint8_t gadgetColor = 4;

class ClockView : public ui::View {
public:
    explicit ClockView(const ui::Rect& bounds);

    // Reads the clock; a new text (and a redraw) once refreshSeconds have passed.
    void update();
    void draw() override;

    uint8_t refreshSeconds = 1;
    host::LocalTime lastTime;  // every field starts invalid, so the first update always draws
    std::string timeText;
};

// "09:05:07"
std::string formatClockTime(int hour, int minute, int second);

}  // namespace accessories
