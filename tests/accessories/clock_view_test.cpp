/*
 * Checks that a clock view formats its time, draws it at the left of its bounds and redraws only
 * when enough seconds have passed. The terminal's clock is set and advanced by hand, so no test
 * waits for real time. A subclass counts the draws while each test calls update() itself.
 */
#include "accessories/clock_view.h"

#include <gtest/gtest.h>

#include "ui/app_fixture.h"

namespace accessories {
namespace {

TEST(ClockTime, TwoDigitsEachWithLeadingZeros) {
    struct Case {
        int h, m, s;
        const char* text;
    };
    const Case cases[] = {
        {9, 5, 7, "09:05:07"}, {0, 0, 0, "00:00:00"}, {23, 59, 59, "23:59:59"}, {12, 30, 0, "12:30:00"}};
    for (const Case& c : cases) EXPECT_EQ(formatClockTime(c.h, c.m, c.s), c.text);
}

// A clock that counts its redraws.
class CountingClock : public ClockView {
public:
    using ClockView::ClockView;
    void draw() override {
        ++draws;
        ClockView::draw();
    }
    int draws = 0;
};

class ClockOnTheTopRow : public uitest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        terminal.clock().setNow({1993, 1, 12, 10, 59, 58, 40, 2});
        clock = &app->insert(std::make_unique<CountingClock>(ui::Rect(61, 0, 80, 1)));
        // Drawing caused by the insertion must not count, so the tests see only what update()
        // does.
        clock->draws = 0;
    }
    CountingClock* clock = nullptr;
};

TEST_F(ClockOnTheTopRow, ShowsTheTimeAtItsLeftInTheHotKeyColourAndTicksOverTheFullMinute) {
    clock->update();
    EXPECT_EQ(row(0).substr(61, 19), "10:59:58           ");
    for (int x = 61; x < 80; ++x) EXPECT_EQ(attr(x, 0), 0x74) << "column " << x;  // palette entry 4

    terminal.clock().advance(500);  // same second
    clock->update();
    // The first update drew; the second fell into the same second and did not.
    EXPECT_EQ(clock->draws, 1);

    struct Step {
        int ms;
        const char* text;
    };
    const Step steps[] = {{500, "10:59:59"}, {1000, "11:00:00"}, {1000, "11:00:01"}};
    for (const Step& s : steps) {
        terminal.clock().advance(s.ms);
        clock->update();
        EXPECT_EQ(row(0).substr(61, 8), s.text);
    }
    // One draw from the first update and one for each of the three steps into a new second.
    EXPECT_EQ(clock->draws, 4);
    EXPECT_EQ(clock->timeText, "11:00:01");
}

TEST_F(ClockOnTheTopRow, ALongerRefreshWaitsThatManySeconds) {
    terminal.clock().setNow({1993, 1, 12, 10, 59, 40, 0, 2});
    clock->refreshSeconds = 5;
    clock->update();  // the first update always draws
    terminal.clock().advance(4000);
    clock->update();
    EXPECT_EQ(clock->timeText, "10:59:40");
    // After four seconds the old time still stood; the fifth reaches refreshSeconds and 10:59:45
    // appears.
    terminal.clock().advance(1000);
    clock->update();
    EXPECT_EQ(clock->timeText, "10:59:45");
}

}  // namespace
}  // namespace accessories
