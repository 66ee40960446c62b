/*
 * Shows the error box on a dotted screen and examines the picture captured while it was up, since
 * the box is gone again once the call returns. Each test queues its keys first, because the box
 * waits for Esc. The cases cover the widest text that fits with its frame, the smallest box
 * together with the restoring of screen, window and cursor, and a text too wide for the screen.
 */
#include "kit/error_box.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/screen_stack.h"
#include "kit/text_screen.h"
#include "kit_fixture.h"
#include "text/cp437.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

class ErrorBox : public kit_test::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        buffer.fill(term::Cell{'.', 0x07});
        kit::setKitColours(7, 1);
    }
    const term::ScreenBuffer& boxShown() {
        EXPECT_FALSE(shown.empty());
        return shown.front();
    }
};

const std::string kHeapText = " Nicht genügend Speicherplatz auf dem Heap. Programm wird abgebrochen!"_cp.data();
// A single CP437 byte, so that std::string(n, kEdge) can repeat it; in UTF-8 the line character
// would take three.
constexpr char kEdge = "─"_cp[0];

TEST_F(ErrorBox, SeventyCharacterTextSpansColumns3To77) {
    ASSERT_EQ(kHeapText.size(), 70u);
    script({term::kbEsc});
    kit::showErrorBox(kHeapText);
    const term::ScreenBuffer& box = boxShown();

    // 30 + 12 for the title + 31 makes 73 columns, and 75 with the corners: columns 3 to 77.
    std::string top = "┌"_cp.data() + std::string(30, kEdge) + ">> Fehler <<" + std::string(31, kEdge) + "┐"_cp.data();
    std::string middle = "│ "_cp.data() + kHeapText + "  │"_cp.data();
    std::string bottom = "└"_cp.data() + std::string(73, kEdge) + "┘"_cp.data();
    EXPECT_EQ(text(box, 2, 23, 77), "." + top + ".");
    EXPECT_EQ(text(box, 2, 24, 77), "." + middle + ".");
    EXPECT_EQ(text(box, 2, 25, 77), "." + bottom + ".");
    EXPECT_EQ(text(box, 1, 22, 80), std::string(80, '.'));
    for (int row = 23; row <= 25; ++row) {
        for (int column = 3; column <= 77; ++column)
            ASSERT_EQ(cell(box, column, row).attr, 0x4F) << column << ',' << row;
        EXPECT_EQ(cell(box, 2, row).attr, 0x07);
        EXPECT_EQ(cell(box, 78, row).attr, 0x07);
    }
    EXPECT_FALSE(box.cursor.visible);
}

TEST_F(ErrorBox, ShortTextGetsTheSmallestBoxAndEverythingComesBack) {
    // The box appears in rows 23 to 25, outside this small window, so the call has to leave the
    // window for drawing and set it again afterwards.
    ASSERT_TRUE(kit::setWindow(5, 5, 30, 10));
    kit::gotoXY(3, 4);
    buffer.cursor.visible = true;
    kit::WindowState before = kit::saveWindowState();
    term::ScreenBuffer screenBefore = buffer;
    // Two keys that must not close the box, then Esc, then one that must still be waiting
    // afterwards.
    script({0x1E61, term::kbF1, term::kbEsc, 0x3062});

    kit::showErrorBox("Fehler");

    const term::ScreenBuffer& box = boxShown();
    EXPECT_EQ(text(box, 31, 23, 19), ".┌─>> Fehler <<──┐."_cp);
    EXPECT_EQ(text(box, 31, 24, 19), ".│    Fehler     │."_cp);
    EXPECT_EQ(text(box, 31, 25, 19), ".└"_cp.data() + std::string(15, kEdge) + "┘."_cp.data());
    EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{{500, 200}}));
    EXPECT_EQ(keys.size(), 1u) << "waits for Esc and no longer";

    for (int row = 1; row <= 25; ++row) ASSERT_EQ(buffer.rowText(row - 1), screenBefore.rowText(row - 1));
    EXPECT_EQ(kit::saveWindowState(), before);
    EXPECT_TRUE(kit::cursorVisible());
    EXPECT_TRUE(buffer.cursor.visible);
    EXPECT_EQ(kit::textAttribute(), 0x17);
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(ErrorBox, TextWiderThanTheScreenIsClipped) {
    // With its frame this text would need 79 + 5 = 84 columns, so both sides fall off the screen.
    std::string wide(79, 'w');
    // Marks the second character: it lands in column 1, so the first is cut off on the left.
    wide[1] = 'S';
    script({term::kbEsc});
    kit::showErrorBox(wide);
    const term::ScreenBuffer& box = boxShown();
    EXPECT_EQ(cell(box, 1, 23).ch, cp437::toUnicode(0xC4));
    EXPECT_EQ(cell(box, 80, 23).ch, cp437::toUnicode(0xC4));
    EXPECT_EQ(text(box, 34, 23, 12), ">> Fehler <<");
    EXPECT_EQ(cell(box, 1, 24).ch, 'S');
    EXPECT_EQ(cell(box, 80, 25).ch, cp437::toUnicode(0xC4));
}

}  // namespace
