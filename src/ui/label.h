#pragma once
// The caption of a control: its hot key or a click focuses the control, and it lights up
// while the control has the focus.
#include <string>

#include "ui/static_text.h"

namespace ui {

class Label : public StaticText {
public:
    Label(const Rect& bounds, std::string text, View* link);

    void draw() override;
    void handleEvent(Event& event) override;

    View* link;

private:
    void focusLink(Event& event);
    bool light_ = false;
};

}  // namespace ui
