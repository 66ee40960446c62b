// The character table: the grid of all 256 characters, cursor keys and mouse, the
// report line of the focused character, the line between grid and report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessories/ascii_table_window.h"
#include "accessories/character_report.h"
#include "accessory_app.h"
#include "text/cp437_literal.h"

using namespace accessories;

namespace {

using namespace cp437::literals;

TEST(CharacterReportText, ThirtyTwoColumnsForTheCodesAtBothEnds) {
    struct Case {
        uint32_t code;
        std::string text;
    };
    // Code 0 puts a NUL inside the text, so its string is built with an explicit length of 32;
    // from the bare literal it would end after "Zeichen: ".
    const std::vector<Case> cases = {
        {0, std::string("Zeichen: \0 Dezimal:   0 Hex: 00 ", 32)},
        {65, "Zeichen: A Dezimal:  65 Hex: 41 "},
        {10, "Zeichen: \n Dezimal:  10 Hex: 0A "},
        {255, "Zeichen: \xff Dezimal: 255 Hex: FF "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(characterReportText(c.code), c.text) << c.code;
        EXPECT_EQ(characterReportText(c.code).size(), 32u) << c.code;
    }
}

// The window lies at (0,0) of the desktop (screen row 1): grid at screen (1,2), the
// dividing line on row 10, the report at (1,11).
constexpr int gridX = 1, gridY = 2, dividerY = 10, reportY = 11;
constexpr uint8_t textAttr = 0x70;  // gray window text

// GoogleTest builds a new fixture for each test, so every test opens its own table and none
// inherits a cursor position.
class AsciiTableTest : public acctest::AccessoryFixture {
protected:
    std::string report() { return cells(gridX, reportY, 32); }
    // Takes column and row relative to the grid and adds its screen origin. The code is passed
    // separately so that the report line is checked against the cursor: column 3, row 1 goes with
    // 32 * 1 + 3 = 35.
    void expectCursor(int column, int row, int code) {
        EXPECT_TRUE(terminal.cursor().visible);
        EXPECT_TRUE(terminal.cursor().block);
        EXPECT_EQ(terminal.cursor().x, gridX + column);
        EXPECT_EQ(terminal.cursor().y, gridY + row);
        EXPECT_EQ(report(), characterReportText(static_cast<uint32_t>(code)));
    }
};

TEST_F(AsciiTableTest, ShowsAllCharactersAndStartsAtCodeZero) {
    script().key(term::kbAltF6).call([&] {
        EXPECT_NE(row(1).find(" ASCII Tabelle "), std::string::npos);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 32; ++c) {
                // Where char is signed, the upper half of the table would read as negative;
                // without the cast the last cell would compare -1 with 255.
                EXPECT_EQ(static_cast<uint8_t>(row(gridY + r)[static_cast<size_t>(gridX + c)]), 32 * r + c);
                EXPECT_EQ(attr(gridX + c, gridY + r), textAttr);
            }
        EXPECT_EQ(report(), std::string("Zeichen: \0 Dezimal:   0 Hex: 00 ", 32));
        EXPECT_EQ(attr(gridX, reportY), textAttr);
        expectCursor(0, 0, 0);
    });
    runScript();
}

struct MoveCase {
    const char* name;
    std::vector<uint16_t> keys;
    int column, row;
};

TEST_F(AsciiTableTest, KeysMoveTheCursorWithinTheGrid) {
    // A typed character moves the cursor to its own cell: 'A' is 65 = 2 * 32 + 1, so column 1, row
    // 2. For 0x35E1 the low byte counts: 0xE1 is 225 = 7 * 32 + 1.
    const std::vector<MoveCase> cases = {
        {"A", {'A'}, 1, 2},
        {"A Right Down", {'A', term::kbRight, term::kbDown}, 2, 3},
        {"End", {term::kbEnd}, 31, 7},
        {"Right on column 31", {term::kbEnd, term::kbRight}, 31, 7},
        {"Down on row 7", {term::kbEnd, term::kbDown}, 31, 7},
        {"Left and Up at the top left", {term::kbHome, term::kbLeft, term::kbUp}, 0, 0},
        {"End Home", {term::kbEnd, term::kbHome}, 0, 0},
        {"a key without character", {'A', term::kbF2}, 0, 0},
        {"the sharp s", {0x35E1}, 1, 7},
        {"Esc", {term::kbEsc}, 27, 0},
    };
    script().key(term::kbAltF6);
    for (const MoveCase& c : cases) {
        // All cases share one open table, so Home takes the cursor back to code 0 before each.
        script().key(term::kbHome);
        // Plain characters get a high byte to form a full key code, 'A' becoming 0x1E41; values
        // from 0x100 up already have one.
        for (uint16_t k : c.keys) script().key(k < 0x100 ? static_cast<uint16_t>(0x1E00 | k) : k);
        // The step runs after the loop has moved on, hence the copy of c.
        script().call([&, c] {
            SCOPED_TRACE(c.name);
            expectCursor(c.column, c.row, 32 * c.row + c.column);
            // The table must still be open after every case, Esc included.
            EXPECT_EQ(windowCount(), 1);
        });
    }
    runScript();
}

TEST_F(AsciiTableTest, DraggingTheMouseFollowsInsideTheGridOnly) {
    // The button stays down across the next two steps, until mouseUp.
    script().key(term::kbAltF6).mouseDown(gridX + 3, gridY + 1).call([&] { expectCursor(3, 1, 35); });
    script().mouseMove(gridX + 9, gridY + 3).call([&] { expectCursor(9, 3, 105); });
    // outside the grid (on the report line) the cursor stays where it was
    script().mouseMove(gridX + 20, reportY).mouseUp(gridX + 20, reportY).call([&] { expectCursor(9, 3, 105); });
    script().mouseClick(gridX + 31, gridY + 7).call([&] { expectCursor(31, 7, 255); });
    runScript();
}

TEST_F(AsciiTableTest, ALineJoinsTheFrameBetweenGridAndReport) {
    // In CP437 each line character is one byte, so the 1 + 32 + 1 bytes match 34 screen cells.
    const std::string active = "╟"_cp.data() + std::string(32, "─"_cp[0]) + "╢"_cp.data();
    const std::string passive = "├"_cp.data() + std::string(32, "─"_cp[0]) + "┤"_cp.data();
    script().key(term::kbAltF6).call([&] { EXPECT_EQ(cells(0, dividerY, 34), active); });
    // the calendar covers only the table's left part; the table turns passive
    script().key(term::kbAltF5).call([&] { EXPECT_EQ(cells(25, dividerY, 9), passive.substr(25, 9)); });
    // F9 closes the calendar, the active window, which makes the table active again with its
    // cursor still on code 0.
    script().key(term::kbF9).call([&] {
        EXPECT_EQ(cells(0, dividerY, 34), active);
        EXPECT_EQ(report(), std::string("Zeichen: \0 Dezimal:   0 Hex: 00 ", 32));
    });
    runScript();
}

}  // namespace
