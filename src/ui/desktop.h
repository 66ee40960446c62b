#pragma once
// The area between menu bar and status line: a patterned background and the windows.
#include "ui/group.h"

namespace ui {

class Background : public View {
public:
    Background(const Rect& bounds, uint8_t pattern);
    void draw() override;
    Palette getPalette() const override;
    uint8_t pattern;
};

class Desktop : public Group {
public:
    static constexpr uint8_t defaultPattern = 0xB0;

    explicit Desktop(const Rect& bounds);
    Background* background() const { return background_; }

    void handleEvent(Event& event) override;
    // A zoomed window keeps filling the desktop. Any other keeps its place and size: a
    // dialog stands where its rectangle says, and a terminal made small for a moment must
    // not leave it moved or shrunk for good.
    void changeBounds(const Rect& r) override;
    // Arranges the tileable windows side by side, or overlapping down and to the right.
    void tile(const Rect& area);
    void cascade(const Rect& area);
    void nextWindow();      // brings the backmost window to the front
    void previousWindow();  // sends the front window to the back

private:
    Background* background_;
};

}  // namespace ui
