/*
 * Checks the scripted terminal that stands in for a real one, together with its clock. Steps are
 * queued on the script, and waitEvent works through them: input steps come back as events, call
 * steps run on the way, and wait steps move the scripted clock without real waiting. An exhausted
 * script throws, so a loop that fails to end shows up as an error. The terminal also keeps the
 * last screen and picture it was given for tests to read back. The last test covers the clock's
 * calendar.
 */
#include "terminal/headless_terminal.h"

#include <gtest/gtest.h>

#include "host/clock.h"
#include "text/cp437_literal.h"

namespace term {
namespace {

using namespace cp437::literals;

TEST(HeadlessTerminal, ReturnsScriptedEventsInOrderAndRunsCallsBetween) {
    HeadlessTerminal t;
    std::vector<std::string> seen;
    // typeText takes CP437 bytes, hence the _cp literal: ß goes in as 0xE1 and comes back in the
    // low byte of 0x0CE1. The line feed arrives as Enter.
    t.script()
        .key(kbAltX, kbAltShift)
        .typeText("aß\n"_cp)
        .call([&] { seen.push_back("call"); })
        .mouseDoubleClick(3, 4, mbRightButton);
    InputEvent e;
    ASSERT_TRUE(t.waitEvent(e, 50));
    EXPECT_EQ(e.kind, InputKind::Key);
    EXPECT_EQ(e.keyCode, kbAltX);
    EXPECT_EQ(e.shiftState, kbAltShift);
    const uint16_t typed[] = {0x1E61, 0x0CE1, kbEnter};
    for (uint16_t code : typed) {
        ASSERT_TRUE(t.waitEvent(e, 50));
        EXPECT_EQ(e.keyCode, code);
    }
    // The call step runs only when the next event is asked for, so it has not happened yet. The
    // first mouse wait below runs it, once.
    EXPECT_TRUE(seen.empty());
    struct Mouse {
        InputKind kind;
        bool dbl;
    };
    // Only the second press carries the double-click flag; neither release does.
    const Mouse mice[] = {{InputKind::MouseDown, false},
                          {InputKind::MouseUp, false},
                          {InputKind::MouseDown, true},
                          {InputKind::MouseUp, false}};
    for (const Mouse& m : mice) {
        ASSERT_TRUE(t.waitEvent(e, 50));
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(e.kind, m.kind);
        EXPECT_EQ(e.doubleClick, m.dbl);
        EXPECT_EQ(e.x, 3);
        EXPECT_EQ(e.y, 4);
        EXPECT_EQ(e.buttons, mbRightButton);
    }
}

TEST(HeadlessTerminal, WaitStepAdvancesClockByTimeoutUntilUsedUp) {
    HeadlessTerminal t;
    // Code that asks host::clock() gets the scripted time as long as this terminal is the one
    // installed.
    EXPECT_EQ(&host::clock(), &t.clock());
    t.script().wait(120).key(kbEnter);
    InputEvent e;
    const int64_t start = t.clock().monotonicMs();
    EXPECT_FALSE(t.waitEvent(e, 50));
    EXPECT_EQ(t.clock().monotonicMs() - start, 50);
    EXPECT_FALSE(t.waitEvent(e, 50));
    EXPECT_FALSE(t.waitEvent(e, 50));  // only the 20 ms left
    EXPECT_EQ(t.clock().monotonicMs() - start, 120);
    ASSERT_TRUE(t.waitEvent(e, 50));
    EXPECT_EQ(e.keyCode, kbEnter);
    EXPECT_EQ(t.clock().monotonicMs() - start, 120);  // an event takes no time

    // One call uses at most one wait step. Of the 30 ms, timeout 0 takes 1 (121) and -1 the other
    // 29 (150); the next -1 takes the whole 1000 (1150).
    t.script().wait(30).wait(1000).key(kbEsc);
    EXPECT_FALSE(t.waitEvent(e, 0));  // a look still lets 1 ms pass
    EXPECT_EQ(t.clock().monotonicMs() - start, 121);
    EXPECT_FALSE(t.waitEvent(e, -1));  // waiting forever takes the rest
    EXPECT_EQ(t.clock().monotonicMs() - start, 150);
    EXPECT_FALSE(t.waitEvent(e, -1));
    EXPECT_EQ(t.clock().monotonicMs() - start, 1150);
    EXPECT_TRUE(t.waitEvent(e, -1));
}

TEST(HeadlessTerminal, EmptyScriptThrowsWithScreenDump) {
    HeadlessTerminal t(6, 2);
    ScreenBuffer s(6, 2);
    s.at(0, 0).ch = 'O';
    s.at(1, 0).ch = 'K';
    s.at(0, 1) = cp437Cell(0xC9, 0x07);  // double-line corner
    t.present(s);
    InputEvent e;
    try {
        t.waitEvent(e, 10);
        FAIL() << "no exception";
    } catch (const ScriptExhausted& ex) {
        // The dump frames each row with bars and converts cells to UTF-8, so byte 0xC9 shows as ╔.
        EXPECT_NE(std::string(ex.what()).find("|OK    |\n|╔     |\n"), std::string::npos) << ex.what();
    }
    // A call step that ends the script still leads to the exception, not a hang.
    int calls = 0;
    t.script().call([&] { ++calls; });
    EXPECT_THROW(t.waitEvent(e, 10), ScriptExhausted);
    EXPECT_EQ(calls, 1);
}

TEST(HeadlessTerminal, CallStepsMayAddStepsAndResizeChangesSize) {
    HeadlessTerminal t;
    // The added step is delivered by the same waitEvent that ran the call, and the new size
    // already holds when the resize event returns.
    t.script().call([&] { t.script().resize(100, 30); });
    InputEvent e;
    ASSERT_TRUE(t.waitEvent(e, 10));
    EXPECT_EQ(e.kind, InputKind::Resize);
    EXPECT_EQ(t.columns(), 100);
    EXPECT_EQ(t.rows(), 30);
}

TEST(HeadlessTerminal, KeepsLastScreenAndFindsText) {
    HeadlessTerminal t;
    ScreenBuffer s;
    const std::string title = "Datei";
    for (size_t i = 0; i < title.size(); ++i) s.at(2 + static_cast<int>(i), 3) = cp437Cell(uint8_t(title[i]), 0x70);
    s.cursor = {7, 3, true, true};
    t.present(s);
    // Presenting an unchanged screen still counts.
    t.present(s);
    EXPECT_EQ(t.presentCount(), 2);
    int x = -1, y = -1;
    ASSERT_TRUE(t.findText("Datei", &x, &y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);
    EXPECT_FALSE(t.screenContains("Date i"));
    EXPECT_EQ(t.attrAt(2, 3), 0x70);
    EXPECT_EQ(t.attrAt(1, 3), 0x07);
    EXPECT_EQ(t.rowText(3).substr(0, 8), "  Datei ");
    // Rows count from 0, so 25 is just below a 25-row screen and gives an empty string.
    EXPECT_EQ(t.rowText(25), "");
    EXPECT_EQ(t.cursor(), (CursorState{7, 3, true, true}));
}

TEST(HeadlessTerminal, RecordsTheLastPictureAndItsArea) {
    HeadlessTerminal t;
    EXPECT_FALSE(t.lastPicture());
    EXPECT_FALSE(t.pictureShown());

    Picture first(3, 2, 1);
    first.at(2, 1) = 14;
    t.showPicture(first, {10, 2, 50, 20});
    Picture second(2, 2, 4);
    t.showPicture(second, {0, 0, 80, 25});
    ASSERT_TRUE(t.lastPicture());
    EXPECT_EQ(*t.lastPicture(), second);
    EXPECT_EQ(t.lastPictureArea(), (CellArea{0, 0, 80, 25}));
    EXPECT_TRUE(t.pictureShown());
    EXPECT_EQ(t.pictureCount(), 2);

    // Removal ends the picture but keeps it readable.
    t.removePicture();
    EXPECT_FALSE(t.pictureShown());
    EXPECT_EQ(t.lastPicture()->at(1, 1), 4);
    // Showing the second picture and removing it left the caller's first one as it was: fill 1 and
    // the single 14.
    EXPECT_EQ(first.at(2, 1), 14);
    EXPECT_EQ(first.at(0, 0), 1);
}

TEST(ScriptedClock, DateRollsOverAndWeekdayFollows) {
    // 600 ms after 23:59:59.50 is 00:00:00.10 on the next day. The weekday passed in is 0, yet 4
    // is expected, so it must be worked out from the date.
    ScriptedClock c(host::LocalTime{1996, 2, 28, 23, 59, 59, 50, 0});
    c.sleepMs(600);
    host::LocalTime t = c.now();
    EXPECT_EQ(t.year, 1996);
    EXPECT_EQ(t.month, 2);
    EXPECT_EQ(t.day, 29);  // leap day
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.hundredths, 10);
    EXPECT_EQ(t.weekday, 4);  // Thursday
    c.advance(int64_t{2} * 86400000);
    t = c.now();
    EXPECT_EQ(t.month, 3);
    EXPECT_EQ(t.day, 2);
    EXPECT_EQ(t.weekday, 6);
    const int64_t mono = c.monotonicMs();
    // Setting the date leaves the monotonic time alone, so running timeouts are not disturbed.
    c.setNow(host::LocalTime{2000, 12, 31, 12, 0, 0, 0, 0});
    EXPECT_EQ(c.monotonicMs(), mono);
    // Noon on 31 December plus 12 hours rolls over day, month and year together.
    c.advance(12 * 3600 * 1000);
    t = c.now();
    EXPECT_EQ(t.year, 2001);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.weekday, 1);  // Monday
}

}  // namespace
}  // namespace term
