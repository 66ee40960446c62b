#pragma once
// A vertical or horizontal scroll bar: two arrows, page areas and a thumb showing a value.
#include <array>
#include <cstdint>

#include "ui/view.h"

namespace ui {

// The parts of a bar a mouse click can hit, in the order along the bar.
enum class ScrollPart { ArrowBack, PageBack, Thumb, PageForward, ArrowForward, Outside };

// The numbers behind a scroll bar and where its thumb stands on a bar of `length` cells
// (the two arrows included).
class ScrollRange {
public:
    int value() const { return value_; }
    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    int pageStep() const { return pageStep_; }
    int arrowStep() const { return arrowStep_; }

    // max below min is taken as min; the value is kept inside.
    void setParams(int value, int min, int max, int pageStep, int arrowStep);
    void setValue(int value) { setParams(value, min_, max_, pageStep_, arrowStep_); }
    void setRange(int min, int max) { setParams(value_, min, max, pageStep_, arrowStep_); }

    // Cell of the thumb, 1 .. length - 2 (1 on a bar too short to move it).
    int thumbPos(int length) const;
    // The value a thumb dragged to cell `pos` stands for.
    int valueAt(int pos, int length) const;
    ScrollPart partAt(int pos, int length) const;
    // The value after a click on a part (the thumb and outside leave it).
    int stepFor(ScrollPart part) const;

private:
    int value_ = 0;
    int min_ = 0;
    int max_ = 0;
    int pageStep_ = 1;
    int arrowStep_ = 1;
};

// Colour numbers: 1 page area, 2 arrows, 3 thumb; a window's or dialog's entries 4 and 5.
// Every change of the value is broadcast to the owner (cmScrollBarChanged, info: the bar);
// a mouse press on it is announced first (cmScrollBarClicked).
class ScrollBar : public View {
public:
    // One column wide: vertical; otherwise horizontal.
    explicit ScrollBar(const Rect& bounds);

    bool vertical() const { return vertical_; }
    int value() const { return range_.value(); }
    const ScrollRange& range() const { return range_; }

    void setParams(int value, int min, int max, int pageStep, int arrowStep);
    void setValue(int value);
    void setRange(int min, int max);
    void setStep(int pageStep, int arrowStep);

    // Keys are taken while the bar has the focus, or always when a window hands them over.
    bool handlesKeyboard = false;

    void draw() override;
    void handleEvent(Event& event) override;
    Palette getPalette() const override;
    // Called after every change of the value; tells the owner.
    virtual void scrollDraw();

    // The arrow, page and thumb characters along the bar.
    static constexpr std::array<uint8_t, 4> verticalChars{0x1E, 0x1F, 0xB1, 0xFE};
    static constexpr std::array<uint8_t, 4> horizontalChars{0x11, 0x10, 0xB1, 0xFE};

private:
    int length() const { return vertical_ ? height() : width(); }
    int posOf(Point local) const { return vertical_ ? local.y : local.x; }
    bool handleKey(uint16_t keyCode);
    void trackMouse(Event& event);

    ScrollRange range_;
    bool vertical_;
};

}  // namespace ui
