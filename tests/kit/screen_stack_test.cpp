/*
 * Pushes and pops copies of the screen and checks the limits on them. A painted screen is
 * recognised by its letter, attribute and cursor, so the tests can tell which copy came back.
 * Where a limit is hit, an error box waits for Esc and the program's end is only recorded as an
 * exit code, so the test carries on and can look at what was left behind.
 */
#include "kit/screen_stack.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/text_screen.h"
#include "kit_fixture.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

class ScreenStack : public kit_test::KitFixture {
protected:
    void paint(char ch, uint8_t attr, int x, int y) {
        buffer.fill(term::cp437Cell(static_cast<uint8_t>(ch), attr));
        buffer.cursor.x = x;
        buffer.cursor.y = y;
    }
    // Compares the first and last row and the last cell's attribute, enough to tell the painted
    // screens apart. Cursor positions count from 0 here.
    void expectScreen(char ch, uint8_t attr, int x, int y) {
        EXPECT_EQ(buffer.rowText(0), std::string(80, ch));
        EXPECT_EQ(buffer.rowText(24), std::string(80, ch));
        EXPECT_EQ(buffer.at(79, 24).attr, attr);
        EXPECT_EQ(buffer.cursor.x, x);
        EXPECT_EQ(buffer.cursor.y, y);
    }
};

TEST_F(ScreenStack, PopGivesBackScreensAndCursorsInReverseOrder) {
    paint('a', 0x1E, 4, 5);
    kit::pushScreen();
    paint('b', 0x2F, 10, 20);
    kit::pushScreen();
    paint('c', 0x07, 0, 0);
    EXPECT_EQ(kit::screenDepth(), 2);

    kit::popScreen();
    expectScreen('b', 0x2F, 10, 20);
    kit::popScreen();
    expectScreen('a', 0x1E, 4, 5);
    EXPECT_EQ(kit::screenDepth(), 0);

    paint('d', 0x07, 1, 1);
    kit::popScreen();  // empty: nothing happens
    expectScreen('d', 0x07, 1, 1);
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(ScreenStack, TwentySixthCopyShowsTheGuardAndEndsTheProgram) {
    // Differs from the kit colours set next, so the final screen shows which of the two was used
    // for clearing.
    kit::rememberStartAttribute(0x1E);
    kit::setKitColours(15, 0);
    for (int i = 0; i < 25; ++i) kit::pushScreen();
    ASSERT_EQ(kit::screenDepth(), 25);
    ASSERT_TRUE(exitCodes.empty());
    // A small window, so that the return to the full one on the way out can be seen.
    ASSERT_TRUE(kit::setWindow(10, 10, 20, 20));
    script({term::kbEsc});

    kit::pushScreen();

    ASSERT_FALSE(shown.empty());
    const std::string message = "Mehr als  25 Bild(er) auf dem Heap. Programm wird abgebrochen!";
    EXPECT_NE(shown.front().rowText(23).find(message), std::string::npos) << shown.front().rowText(23);
    EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{{500, 200}}));
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    // The refused copy is not counted: the depth stays at the limit of 25.
    EXPECT_EQ(kit::screenDepth(), 25);
    // On the way out: start attribute, full window, cleared screen.
    expectScreen(' ', 0x1E, 0, 0);
    EXPECT_EQ(kit::currentWindow(), kit::TextWindow{});
    EXPECT_EQ(shown.back().rowText(23), std::string(80, ' '));
}

TEST_F(ScreenStack, CopyNeedsFourThousandFreeBytes) {
    freeBytes = 4000;
    kit::pushScreen();
    EXPECT_EQ(kit::screenDepth(), 1);
    EXPECT_TRUE(exitCodes.empty());

    // The limit is inclusive: 4000 free bytes are enough for a copy, 3999 are not, and the depth
    // stays at 1.
    freeBytes = 3999;
    script({term::kbEsc});
    kit::pushScreen();
    EXPECT_EQ(kit::screenDepth(), 1);
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(
        shown.front().rowText(23).find(" Nicht genügend Speicherplatz auf dem Heap. Programm wird abgebrochen!"_cp),
        std::string::npos);
}

TEST_F(ScreenStack, EnsureHeapPassesWhenEnoughIsFree) {
    freeBytes = 100;
    EXPECT_TRUE(kit::ensureHeap(100));
    EXPECT_TRUE(shown.empty());
    script({term::kbEsc});
    // One byte more than is free: the box appears, the exit code is noted, and the call still
    // returns false to its caller.
    EXPECT_FALSE(kit::ensureHeap(101));
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

}  // namespace
