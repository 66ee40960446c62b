#pragma once
// A window's border: double line while the window is active, single otherwise, with the
// centred title, the close and zoom icons and the window number; dragging moves or resizes.
#include "ui/view.h"

namespace ui {

class Window;

class Frame : public View {
public:
    explicit Frame(const Rect& bounds);

    void draw() override;
    void handleEvent(Event& event) override;
    void setState(uint16_t flag, bool enable) override;

    // Where the icons lie on the top row, in frame columns [left, right).
    static constexpr int closeIconLeft = 2;
    int zoomIconLeft() const { return width() - 5; }

private:
    Window* window() const;
};

}  // namespace ui
