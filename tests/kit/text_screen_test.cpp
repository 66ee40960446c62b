/*
 * Drives the kit's text output and looks at the cells and cursor it leaves in the buffer. Kit
 * coordinates start at 1 and count from the corner of the current window, so the tests set a
 * window first and then compare against positions on the whole screen. Attribute, cursor shape and
 * window are state shared by the calls, and several tests check that a call puts them back.
 */
#include "kit/text_screen.h"

#include <gtest/gtest.h>

#include "kit_fixture.h"

namespace {

class TextScreen : public kit_test::KitFixture {};

TEST_F(TextScreen, SetWindowRejectsBadCoordinates) {
    ASSERT_TRUE(kit::setWindow(5, 5, 20, 10));
    // The rows break the rules in turn: an edge below 1, an edge beyond 80 or 25, a right or
    // bottom edge before the left or top one, negative values, and a column wholly off the screen.
    const int rejected[][4] = {
        {0, 1, 80, 25}, {1, 0, 80, 25}, {1, 1, 81, 25}, {1, 1, 80, 26},
        {10, 1, 9, 25}, {1, 10, 80, 9}, {-3, -3, 5, 5}, {81, 1, 81, 25},
    };
    for (const auto& r : rejected) {
        EXPECT_FALSE(kit::setWindow(r[0], r[1], r[2], r[3])) << r[0] << ',' << r[1] << ',' << r[2] << ',' << r[3];
        // A refused call leaves the earlier window in force.
        EXPECT_EQ(kit::currentWindow(), (kit::TextWindow{5, 5, 20, 10}));
    }
    EXPECT_TRUE(kit::setWindow(80, 25, 80, 25));
    EXPECT_TRUE(kit::setWindow(1, 1, 1, 1));
}

TEST_F(TextScreen, WritingIsWindowRelativeAndClipped) {
    buffer.fill(term::Cell{'.', 0x07});
    kit::setKitColours(15, 0);
    // Columns 10 to 20 and rows 5 to 7: a window 11 wide and 3 high.
    ASSERT_TRUE(kit::setWindow(10, 5, 20, 7));
    // Only 11 of the 16 characters fit, up to 'A' in screen column 20, which the vertical line
    // then covers.
    kit::writeAt(1, 1, "0123456789ABCDEF");
    // "xyz" falls on window columns -2, -1 and 0 and is dropped; '!' lands on column 1, which is
    // screen column 10.
    kit::writeAt(-2, 2, "xyz!");
    // The line is 5 long but the window has 3 rows, so row 8 below it keeps its dot.
    kit::drawVerticalLine(11, 1, '|', 5);
    EXPECT_EQ(text(buffer, 9, 5, 13), ".0123456789|.");
    EXPECT_EQ(text(buffer, 9, 6, 3), ".!.");
    EXPECT_EQ(cell(buffer, 10, 5).attr, 0x0F);
    for (int row = 5; row <= 7; ++row) EXPECT_EQ(cell(buffer, 20, row).ch, '|') << row;
    EXPECT_EQ(cell(buffer, 20, 8).ch, '.');
    kit::clearWindow();
    EXPECT_EQ(text(buffer, 9, 6, 13), ".           .");
    EXPECT_EQ(kit::whereX(), 1);
    EXPECT_EQ(kit::whereY(), 1);
}

TEST_F(TextScreen, WriteCentredUsesTheHalvesBeforeCutting) {
    struct Case {
        int left, right;
        const char* text;
        int column;
    };
    // The offset is half of right - left minus half the text length, cut towards zero and added to
    // left: for 1, 80 and five letters 39.5 - 2.5 = 37, so column 38.
    const Case cases[] = {
        {1, 80, "Hallo", 38},  // 39.5 - 2.5 = 37
        {1, 79, "abc", 38},    // 39 - 1.5 = 37.5 -> 37; whole-number halves would give 39
        {4, 76, "12345678901234567890123456789012345678901234567890123456789012345678901", 4},
        {10, 21, "abcdefghijkl", 10},  // 5.5 - 6 = -0.5 -> 0, not -1
    };
    for (const auto& c : cases) {
        buffer.fill(term::Cell{});
        kit::writeCentred(c.left, c.right, 3, c.text, false, false);
        // The blank just before the text pins its first column, where finding the letter alone
        // might match a repeat.
        EXPECT_EQ(cell(buffer, c.column - 1, 3).ch, ' ') << c.text;
        EXPECT_EQ(cell(buffer, c.column, 3).ch, static_cast<uint8_t>(c.text[0])) << c.text;
    }
}

TEST_F(TextScreen, InverseBlinkAndColourLeaveTheAttributeAsItWas) {
    kit::setKitColours(14, 1);  // yellow on blue
    struct Case {
        bool inverse, blink;
        uint8_t attr;
    };
    // 14 on 1 is 0x1E. Inverse swaps the colours without the bright bit, so 14 becomes 6 and gives
    // 0x61; blink adds 0x80, making 0x9E and 0xE1.
    const Case cases[] = {{false, false, 0x1E}, {true, false, 0x61}, {false, true, 0x9E}, {true, true, 0xE1}};
    for (const auto& c : cases) {
        kit::writeCentred(1, 80, 1, "x", c.inverse, c.blink);
        EXPECT_EQ(cell(buffer, 40, 1).attr, c.attr) << c.inverse << c.blink;
        EXPECT_EQ(kit::textAttribute(), 0x1E);
    }
    kit::writeInColour(1, 2, "r", 4);
    kit::writeInColour(2, 2, "b", 1);  // same as the background: current colour
    kit::setColourDisplay(false);
    kit::writeInColour(3, 2, "m", 4);
    EXPECT_EQ(cell(buffer, 1, 2).attr, 0x14);
    EXPECT_EQ(cell(buffer, 2, 2).attr, 0x1E);
    EXPECT_EQ(cell(buffer, 3, 2).attr, 0x1E);
    EXPECT_EQ(kit::textAttribute(), 0x1E);
}

TEST_F(TextScreen, CursorShownInTheShapeRememberedAtStart) {
    buffer.cursor = term::CursorState{0, 0, true, true};
    kit::rememberCursorShape(kit::readCursorShape());
    kit::hideCursor();
    EXPECT_FALSE(buffer.cursor.visible);
    EXPECT_FALSE(kit::cursorVisible());
    EXPECT_EQ(kit::readCursorShape(), kit::kHiddenCursor);
    // Spoils the shape while hidden, so showCursor has to take it from the remembered one.
    buffer.cursor.block = false;
    kit::showCursor();
    EXPECT_TRUE(buffer.cursor.visible);
    EXPECT_TRUE(buffer.cursor.block);
    EXPECT_TRUE(kit::cursorVisible());
}

TEST_F(TextScreen, WindowAndCursorComeBackAsOne) {
    ASSERT_TRUE(kit::setWindow(3, 4, 30, 12));
    kit::gotoXY(5, 2);
    kit::WindowState saved = kit::saveWindowState();
    // The cursor is saved in screen positions: column 3 + 5 - 1 = 7, row 4 + 2 - 1 = 5.
    EXPECT_EQ(saved, (kit::WindowState{{3, 4, 30, 12}, 7, 5}));
    kit::setFullWindow();
    kit::gotoXY(70, 20);
    kit::gotoXY(81, 1);  // outside: ignored
    EXPECT_EQ(kit::whereX(), 70);
    kit::restoreWindowState(saved);
    EXPECT_EQ(kit::saveWindowState(), saved);
    EXPECT_EQ(kit::whereX(), 5);
    EXPECT_EQ(kit::whereY(), 2);
}

}  // namespace
