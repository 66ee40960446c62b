#pragma once
// A window in the gray dialog colours that usually runs modally: Enter presses the
// default button (or the focused one), Esc cancels.
#include <string>

#include "ui/window.h"

namespace ui {

class Dialog : public Window {
public:
    Dialog(const Rect& bounds, std::string title);

    void handleEvent(Event& event) override;
    bool valid(uint16_t command) override;
    Palette getPalette() const override;
};

}  // namespace ui
