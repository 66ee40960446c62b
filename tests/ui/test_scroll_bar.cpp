// Scroll bar: thumb arithmetic first, then the view on the headless terminal.
#include <gtest/gtest.h>

#include "ui/scroll_bar.h"

namespace {

using ui::ScrollPart;
using ui::ScrollRange;

ScrollRange range(int value, int min, int max, int page = 5, int arrow = 1) {
    ScrollRange r;
    r.setParams(value, min, max, page, arrow);
    return r;
}

TEST(ScrollRangeTest, ValueIsKeptInsideTheRange) {
    EXPECT_EQ(range(-3, 0, 10).value(), 0);
    EXPECT_EQ(range(30, 0, 10).value(), 10);
    ScrollRange inverted = range(5, 8, 2);
    EXPECT_EQ(inverted.maxValue(), 8);
    EXPECT_EQ(inverted.value(), 8);
}

// A bar of 10 cells: arrows at 0 and 9, the thumb moves over cells 1 .. 8.
TEST(ScrollRangeTest, ThumbReachesBothEndsAndTheMiddle) {
    struct Case {
        int value, min, max, length, want;
    };
    const Case cases[] = {
        {0, 0, 14, 10, 1},   {14, 0, 14, 10, 8}, {7, 0, 14, 10, 5},
        {1, 1, 20, 28, 1},   {20, 1, 20, 28, 26},  // the mouse dialog's bar
        {5, 5, 5, 10, 1},                          // empty range
        {3, 0, 9, 3, 1},                           // only arrows and one cell
        {-5, -10, 0, 10, 5},                       // negative range
    };
    for (const Case& c : cases) {
        EXPECT_EQ(range(c.value, c.min, c.max).thumbPos(c.length), c.want)
            << c.value << " in " << c.min << ".." << c.max << " on " << c.length;
    }
}

TEST(ScrollRangeTest, DraggingTheThumbToACellPutsItThere) {
    // Whatever cell the thumb is dragged to, the value it gives draws the thumb there again.
    for (int length : {5, 10, 23}) {
        for (int max : {length, 3 * length, 1000}) {
            ScrollRange r = range(0, 0, max);
            for (int pos = 1; pos <= length - 2; ++pos) {
                r.setValue(r.valueAt(pos, length));
                EXPECT_EQ(r.thumbPos(length), pos) << "length " << length << " max " << max;
            }
            EXPECT_EQ(r.valueAt(0, length), 0);  // dragged over the arrows: clamped
            EXPECT_EQ(r.valueAt(length, length), max);
        }
    }
}

TEST(ScrollRangeTest, PartsAlongTheBarAndTheirSteps) {
    ScrollRange r = range(7, 0, 14, 4, 2);  // thumb at cell 5 of 10
    const ScrollPart want[] = {ScrollPart::ArrowBack,   ScrollPart::PageBack,
                               ScrollPart::PageBack,    ScrollPart::PageBack,
                               ScrollPart::PageBack,    ScrollPart::Thumb,
                               ScrollPart::PageForward, ScrollPart::PageForward,
                               ScrollPart::PageForward, ScrollPart::ArrowForward};
    for (int pos = 0; pos < 10; ++pos) EXPECT_EQ(r.partAt(pos, 10), want[pos]) << pos;
    EXPECT_EQ(r.partAt(-1, 10), ScrollPart::Outside);
    EXPECT_EQ(r.partAt(10, 10), ScrollPart::Outside);
    EXPECT_EQ(r.stepFor(ScrollPart::ArrowBack), 5);
    EXPECT_EQ(r.stepFor(ScrollPart::ArrowForward), 9);
    EXPECT_EQ(r.stepFor(ScrollPart::PageBack), 3);
    EXPECT_EQ(r.stepFor(ScrollPart::PageForward), 11);
    EXPECT_EQ(r.stepFor(ScrollPart::Thumb), 7);
}

}  // namespace
