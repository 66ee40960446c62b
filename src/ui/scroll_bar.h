#pragma once
// A vertical or horizontal scroll bar: two arrows, page areas and a thumb showing a value.
#include <cstdint>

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

}  // namespace ui
