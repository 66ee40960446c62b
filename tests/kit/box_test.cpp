/*
 * Draws frames into the fixture's screen buffer and reads them back as CP437 text. The buffer is
 * filled with dots beforehand, so a write outside the frame, or an inside blanked without being
 * asked for, shows up as a missing dot. The cases cover the line styles, the captions set into the
 * top and bottom edges, and the flag that clears the inside.
 */
#include "kit/box.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kit/text_screen.h"
#include "kit_fixture.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

class Box : public kit_test::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        buffer.fill(term::Cell{'.', 0x07});
    }
    std::string row(int y, int from, int length) { return text(buffer, from, y, length); }
};

TEST_F(Box, EachStyleHasItsCornersAndEdges) {
    struct Case {
        uint8_t style;
        std::string_view top;
        std::string_view middle;
        std::string_view bottom;
    };
    // A 5 x 3 box from column 2 to 6, row 2 to 4; the dots around must stay.
    const Case cases[] = {
        {kit::kBoxDouble, ".╔═══╗."_cp, ".║...║."_cp, ".╚═══╝."_cp},
        {kit::kBoxHalfBlocks, ".▄▄▄▄▄."_cp, ".▌...▐."_cp, ".▀▀▀▀▀."_cp},
        {kit::kBoxSquares, ".■■■■■."_cp, ".■...■."_cp, ".■■■■■."_cp},
        {kit::kBoxSingle, ".┌───┐."_cp, ".│...│."_cp, ".└───┘."_cp},
        {'x', ".┌───┐."_cp, ".│...│."_cp, ".└───┘."_cp},  // an unknown style draws single lines
    };
    for (const auto& c : cases) {
        buffer.fill(term::Cell{'.', 0x07});
        kit::drawBox(2, 2, 6, 4, c.style, false, "", "");
        EXPECT_EQ(row(1, 1, 7), ".......") << int(c.style);
        EXPECT_EQ(row(2, 1, 7), c.top) << int(c.style);
        EXPECT_EQ(row(3, 1, 7), c.middle) << int(c.style);
        EXPECT_EQ(row(4, 1, 7), c.bottom) << int(c.style);
        EXPECT_EQ(row(5, 1, 7), ".......") << int(c.style);
    }
}

TEST_F(Box, CaptionDrawnOnlyWhenItFitsTwoInsideTheFrame) {
    // Frame from column 10 to 20: captions of up to 8 characters, starting at 5 + 10 - len / 2.
    kit::setKitColours(7, 1);
    // Captions keep the kit's background: 14 on 1 gives attribute 0x1E, 15 on 1 gives 0x1F, while
    // the frame stays 0x17.
    kit::setCaptionColours(14, 15);
    // The top caption starts at 15 - 8 / 2 = 11, right after the corner, and the bottom one at 15
    // - 4 / 2 = 13.
    kit::drawBox(10, 2, 20, 5, kit::kBoxDouble, false, "Titel123", "Fuss");
    EXPECT_EQ(row(2, 10, 11), "╔Titel123═╗"_cp);
    EXPECT_EQ(row(5, 10, 11), "╚══Fuss═══╝"_cp);
    EXPECT_EQ(cell(buffer, 11, 2).attr, 0x1E);
    EXPECT_EQ(cell(buffer, 13, 5).attr, 0x1F);
    EXPECT_EQ(cell(buffer, 10, 2).attr, 0x17);
    // Nine characters are one too many: the caption is left out whole, not shortened, and the edge
    // runs through.
    kit::drawBox(30, 2, 40, 5, 205, false, "Titel1234", "Fuss12345");
    EXPECT_EQ(row(2, 30, 11), "╔═════════╗"_cp);
    EXPECT_EQ(row(5, 30, 11), "╚═════════╝"_cp);
}

TEST_F(Box, ClearFlagBlanksTheInside) {
    kit::drawBox(2, 2, 5, 4, 196, true, "", "");
    EXPECT_EQ(row(3, 1, 6), ".│  │."_cp);
    kit::drawBox(2, 6, 5, 8, 196, false, "", "");
    EXPECT_EQ(row(7, 1, 6), ".│..│."_cp);
}

}  // namespace
