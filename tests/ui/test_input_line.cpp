// Input line: the editing model first, then the view on the headless terminal.
#include <gtest/gtest.h>

#include <string>

#include "ui/input_line.h"

namespace {

using ui::InputText;

TEST(InputTextTest, TypingStopsAtTheLengthLimit) {
    InputText t(5);
    for (char c : std::string("abcdefg")) t.typeChar(c);
    EXPECT_EQ(t.text(), "abcde");
    EXPECT_EQ(t.cursor(), 5);
    EXPECT_FALSE(t.typeChar('x'));
    // Overwriting inside a full line still works; at its end it does not grow.
    t.toggleOverwrite();
    t.home(false);
    EXPECT_TRUE(t.typeChar('Z'));
    EXPECT_EQ(t.text(), "Zbcde");
    t.end(false);
    EXPECT_FALSE(t.typeChar('y'));
    EXPECT_EQ(t.text(), "Zbcde");
}

TEST(InputTextTest, SetTextCutsToTheLimit) {
    InputText t(3);
    t.setText("abcdef");
    EXPECT_EQ(t.text(), "abc");
    EXPECT_EQ(t.cursor(), 3);
    InputText none(0);
    none.setText("x");
    EXPECT_EQ(none.text(), "");
    EXPECT_FALSE(none.typeChar('a'));
}

TEST(InputTextTest, InsertAndOverwriteInTheMiddle) {
    InputText t(10);
    t.setText("abcd");
    t.moveTo(2, false);
    t.typeChar('X');
    EXPECT_EQ(t.text(), "abXcd");
    t.toggleOverwrite();
    t.typeChar('Y');
    EXPECT_EQ(t.text(), "abXYd");
    t.typeChar('Z');  // overwrites the last character
    t.typeChar('W');  // appends at the end
    EXPECT_EQ(t.text(), "abXYZW");
}

TEST(InputTextTest, BackspaceAndDeleteAtTheEdges) {
    InputText t(10);
    t.setText("abc");
    t.deleteChar();  // at the end: nothing
    EXPECT_EQ(t.text(), "abc");
    t.backspace();
    EXPECT_EQ(t.text(), "ab");
    t.home(false);
    t.backspace();  // at the start: nothing
    EXPECT_EQ(t.text(), "ab");
    t.deleteChar();
    EXPECT_EQ(t.text(), "b");
    EXPECT_EQ(t.cursor(), 0);
}

TEST(InputTextTest, SelectionIsReplacedByTyping) {
    InputText t(6);
    t.setText("abcdef");
    t.moveTo(1, false);
    t.right(true);
    t.right(true);
    t.right(true);
    EXPECT_EQ(t.selStart(), 1);
    EXPECT_EQ(t.selEnd(), 4);
    // The line is full, but the selection makes room for the typed character.
    EXPECT_TRUE(t.typeChar('X'));
    EXPECT_EQ(t.text(), "aXef");
    EXPECT_FALSE(t.hasSelection());
    EXPECT_EQ(t.cursor(), 2);
}

TEST(InputTextTest, SelectionExtendsBothWaysFromTheAnchor) {
    InputText t(10);
    t.setText("abcdef");
    t.moveTo(3, false);
    t.left(true);
    t.left(true);
    EXPECT_EQ(t.selStart(), 1);
    EXPECT_EQ(t.selEnd(), 3);
    t.end(true);  // crosses the anchor: now anchor .. end
    EXPECT_EQ(t.selStart(), 3);
    EXPECT_EQ(t.selEnd(), 6);
    t.backspace();
    EXPECT_EQ(t.text(), "abc");
    t.selectAll();
    t.deleteChar();
    EXPECT_EQ(t.text(), "");
    t.left(false);  // clears and stays in range
    EXPECT_EQ(t.cursor(), 0);
}

// Ten characters through a window of four.
TEST(InputTextTest, ScrollingKeepsTheCursorInTheWindow) {
    struct Case {
        int cursor;
        int startFirst;
        int wantFirst;
    };
    const Case cases[] = {
        {10, 0, 6},  // at the end: the last four characters and the cursor after them
        {0, 6, 0},   // home scrolls back
        {5, 0, 1},   // just past the window's right edge
        {4, 0, 0},   // the cursor right after the window's last character still fits
        {3, 5, 3},   // left of the window
    };
    for (const Case& c : cases) {
        InputText t(20);
        t.setText("0123456789");
        t.scrollTo(c.startFirst, 4);
        t.moveTo(c.cursor, false);
        t.scrollToCursor(4);
        EXPECT_EQ(t.firstPos(), c.wantFirst) << "cursor " << c.cursor;
    }
}

TEST(InputTextTest, DeletingWhileScrolledPullsTextBackIntoView) {
    InputText t(20);
    t.setText("0123456789");
    t.scrollToCursor(4);
    ASSERT_EQ(t.firstPos(), 6);
    t.moveTo(7, false);
    for (int i = 0; i < 3; ++i) t.deleteChar();
    t.scrollToCursor(4);
    // "0123456" is left; the window shows "3456" rather than blanks after "6".
    EXPECT_EQ(t.text(), "0123456");
    EXPECT_EQ(t.firstPos(), 3);
}

}  // namespace
