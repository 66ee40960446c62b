// List viewer and list box: focus arithmetic first, then the views on the headless terminal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/list_viewer.h"

namespace {

using ui::ListFocus;

// One step on a list of `range` items shown in `rows` by `columns` cells, with the focus and the
// first visible item expected afterwards.
struct FocusCase {
    const char* name;
    int range;
    int rows;
    int columns;
    int startFocus;
    std::function<void(ListFocus&)> step;
    int wantFocus;
    int wantTop;
};

// The window scrolls only as far as the focus needs: page down from 0 with three rows focuses 3
// and shows 1 to 3, so the top is 1. With two columns the top moves by three: item 9 opens the
// column 9 to 11, which puts the top at 6.
TEST(ListFocusTest, KeyStepsFocusAndScroll) {
    const FocusCase cases[] = {
        {"down scrolls one row at the bottom", 10, 3, 1, 2, [](ListFocus& f) { f.down(); }, 3, 1},
        {"down stops at the last item", 10, 3, 1, 9, [](ListFocus& f) { f.down(); }, 9, 7},
        {"up stops at the first item", 10, 3, 1, 0, [](ListFocus& f) { f.up(); }, 0, 0},
        {"page down moves a screenful", 10, 3, 1, 0, [](ListFocus& f) { f.pageDown(); }, 3, 1},
        {"page down clamps to the end", 10, 3, 1, 8, [](ListFocus& f) { f.pageDown(); }, 9, 7},
        {"page up clamps to the start", 10, 3, 1, 4, [](ListFocus& f) { f.pageUp(); }, 1, 1},
        {"end focuses the last item", 10, 3, 1, 0, [](ListFocus& f) { f.last(); }, 9, 7},
        {"home focuses the first item", 10, 3, 1, 9, [](ListFocus& f) { f.first(); }, 0, 0},
        {"fewer items than rows never scroll", 2, 5, 1, 0, [](ListFocus& f) { f.last(); }, 1, 0},
        // Two columns of three rows: the window moves by whole columns.
        {"right moves one column", 10, 3, 2, 1, [](ListFocus& f) { f.columnRight(); }, 4, 0},
        {"right past the window scrolls a column", 10, 3, 2, 4,
         [](ListFocus& f) { f.columnRight(); }, 7, 3},
        {"end in columns shows the last column", 10, 3, 2, 0, [](ListFocus& f) { f.last(); }, 9, 6},
        {"left from the first column stops at 0", 10, 3, 2, 1,
         [](ListFocus& f) { f.columnLeft(); }, 0, 0},
    };
    for (const FocusCase& c : cases) {
        ListFocus f(c.rows, c.columns);
        f.setRange(c.range);
        // Comes after setRange because the focus is held inside the range. It also scrolls, so
        // starting at item 9 of 10 with three rows already gives top 7 before the step.
        f.focusItem(c.startFocus);
        c.step(f);
        EXPECT_EQ(f.focused(), c.wantFocus) << c.name;
        EXPECT_EQ(f.topItem(), c.wantTop) << c.name;
        EXPECT_TRUE(f.isVisible(f.focused())) << c.name;
    }
}

TEST(ListFocusTest, ShrinkingTheRangeKeepsFocusAndWindowInside) {
    ListFocus f(4, 1);
    f.setRange(20);
    f.last();
    ASSERT_EQ(f.topItem(), 16);
    // The focus falls from 19 to the new last item 5, and the top from 16 to 6 - 4 = 2, which
    // keeps the window full.
    f.setRange(6);
    EXPECT_EQ(f.focused(), 5);
    EXPECT_EQ(f.topItem(), 2);
    f.setRange(0);
    EXPECT_EQ(f.focused(), 0);
    EXPECT_EQ(f.topItem(), 0);
    f.down();  // an empty list ignores keys
    EXPECT_EQ(f.focused(), 0);
}

TEST(ListFocusTest, TopItemIsClampedAndAlignedToColumns) {
    ListFocus one(3, 1);
    one.setRange(10);
    one.setTopItem(50);
    EXPECT_EQ(one.topItem(), 7);
    ListFocus two(3, 2);
    two.setRange(10);
    // A top of 5 is rounded down to 3, the start of its column. The limit is aligned as well: 50
    // ends at 6, not at 10 - 6 = 4.
    two.setTopItem(5);
    EXPECT_EQ(two.topItem(), 3);
    two.setTopItem(50);
    EXPECT_EQ(two.topItem(), 6);
}

}  // namespace
