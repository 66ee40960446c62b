/*
 * Feeds hand-made mouse reports to a MouseTracker and checks the input events it makes of them.
 * Time goes into report() and tick() as plain milliseconds, so nothing here sleeps or reads a
 * clock. Both calls append to the caller's vector, whose size is asserted before it is indexed, so
 * a missing event fails there. The tracker remembers held buttons and timing between calls, which
 * makes the order and times of the calls part of what is tested.
 */
#include "terminal/mouse_tracker.h"

#include <gtest/gtest.h>

namespace term {
namespace {

// The helpers differ in the two flags: press sets the first, release neither, drag both.
MouseReport press(int button, int x = 5, int y = 6) { return MouseReport{button, true, false, x, y, 0}; }
MouseReport release(int button, int x = 5, int y = 6) { return MouseReport{button, false, false, x, y, 0}; }
MouseReport drag(int button, int x, int y) { return MouseReport{button, true, true, x, y, 0}; }

TEST(MouseTracker, DoubleClickWithinTicks) {
    struct Case {
        int ticks;
        // Counted from the first press, not from its release: at 440 the release at 1020 is only
        // 420 ms back, yet 8 ticks must already be exceeded.
        int secondDownMs;
        int firstButton, secondButton;
        bool doubleClick;
    };
    const Case cases[] = {
        {8, 439, 0, 0, true},                          // 8 ticks = 439.56 ms
        {8, 440, 0, 0, false}, {1, 54, 2, 2, true},    // 1 tick = 54.9 ms
        {1, 55, 2, 2, false},  {8, 100, 0, 2, false},  // another button
    };
    for (const Case& c : cases) {
        MouseTracker m;
        m.setDoubleClickTicks(c.ticks);
        std::vector<InputEvent> out;
        m.report(press(c.firstButton), 1000, out);
        m.report(release(c.firstButton), 1020, out);
        m.report(press(c.secondButton), 1000 + c.secondDownMs, out);
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0].kind, InputKind::MouseDown);
        EXPECT_FALSE(out[0].doubleClick);
        EXPECT_EQ(out[1].kind, InputKind::MouseUp);
        EXPECT_EQ(out[2].kind, InputKind::MouseDown);
        EXPECT_EQ(out[2].doubleClick, c.doubleClick) << c.ticks << " " << c.secondDownMs;
    }
}

TEST(MouseTracker, ThirdQuickClickIsNotAnotherDoubleClick) {
    MouseTracker m;
    std::vector<InputEvent> out;
    // Presses at 0, 100 and 200 ms give the downs out[0], out[2] and out[4]. The third follows the
    // second as quickly as the second followed the first, but a double click uses up its pair.
    for (int i = 0; i < 3; ++i) {
        m.report(press(0), i * 100, out);
        m.report(release(0), i * 100 + 10, out);
    }
    ASSERT_EQ(out.size(), 6u);
    EXPECT_FALSE(out[0].doubleClick);
    EXPECT_TRUE(out[2].doubleClick);
    EXPECT_FALSE(out[4].doubleClick);
}

TEST(MouseTracker, SwappedButtons) {
    MouseTracker m;
    m.setButtonsSwapped(true);
    std::vector<InputEvent> out;
    m.report(press(0), 0, out);
    m.report(release(0), 10, out);
    m.report(press(2), 20, out);
    m.report(press(1), 25, out);  // middle: no framework button
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].buttons, mbRightButton);
    // The release names the button that went up, swapped like its press, not the buttons still
    // held.
    EXPECT_EQ(out[1].buttons, mbRightButton);
    EXPECT_EQ(out[2].buttons, mbLeftButton);
}

TEST(MouseTracker, MovesOnlyWhileHeldAndAutoRepeatsWhileStill) {
    MouseTracker m;
    std::vector<InputEvent> out;
    m.report(drag(3, 1, 1), 0, out);  // moving with no button: nothing
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(m.msUntilAuto(0), -1);

    m.report(press(0, 10, 3), 1000, out);
    // The first repeat is due 440 ms after the press, at 1440, and the next 55 ms later, at 1495.
    m.tick(1439, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(m.msUntilAuto(1439), 1);
    m.tick(1440, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].kind, InputKind::MouseAuto);
    EXPECT_EQ(out[1].x, 10);
    m.tick(1494, out);
    m.tick(1495, out);
    ASSERT_EQ(out.size(), 3u);

    m.report(drag(0, 10, 3), 1500, out);  // same cell: no move
    m.report(drag(0, 12, 4), 1510, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[3].kind, InputKind::MouseMove);
    EXPECT_EQ(out[3].buttons, mbLeftButton);
    // Without the move a repeat would be due at 1495 + 55 = 1550; counted from the move it is 1510
    // + 55 = 1565.
    m.tick(1564, out);  // the move put the next repeat off
    EXPECT_EQ(out.size(), 4u);
    m.tick(1565, out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[4].x, 12);
    EXPECT_EQ(out[4].y, 4);

    m.report(release(2, 12, 4), 1570, out);  // not held: ignored
    // The pointer is in a new cell, but the release carries it itself: one event, no move before
    // it.
    m.report(release(0, 13, 4), 1580, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[5].kind, InputKind::MouseUp);
    EXPECT_EQ(out[5].x, 13);
    m.tick(5000, out);
    EXPECT_EQ(out.size(), 6u);
    EXPECT_EQ(m.msUntilAuto(5000), -1);
}

// Buttons 4 and 5 as terminals report them (64 and 65): a notch up or down at the pointer,
// held buttons untouched; their releases, the sideways wheel and moves bring nothing.
TEST(MouseTracker, TheWheelIsANotchAtThePointer) {
    MouseTracker m;
    std::vector<InputEvent> out;
    m.report(press(0), 0, out);  // left held while the wheel turns
    // Drops the left button's down, so the indexes below count wheel events alone.
    out.clear();
    m.report(press(65, 10, 4), 10, out);
    m.report(release(65, 10, 4), 11, out);
    m.report(press(64, 11, 4), 20, out);
    m.report(press(66, 11, 4), 30, out);
    m.report(press(67, 11, 4), 40, out);
    m.report(drag(64, 12, 4), 50, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, InputKind::MouseWheel);
    EXPECT_EQ(out[0].wheel, 1);
    EXPECT_EQ(out[0].x, 10);
    EXPECT_EQ(out[0].y, 4);
    EXPECT_EQ(out[0].buttons, mbLeftButton);
    EXPECT_EQ(out[1].kind, InputKind::MouseWheel);
    EXPECT_EQ(out[1].wheel, -1);
    EXPECT_EQ(out[1].x, 11);
    EXPECT_EQ(m.buttons(), mbLeftButton) << "the wheel presses no button";
    m.report(release(0), 60, out);
    EXPECT_EQ(out.back().kind, InputKind::MouseUp);
}

}  // namespace
}  // namespace term
