/*
 * Drives the palette dialog with queued keys and checks its place, its five choices and the index
 * it hands back. The index is passed by reference: it preselects a set and is overwritten only
 * when the dialog ends with OK.
 */
#include "accessories/palette_chooser.h"

#include <gtest/gtest.h>

#include "ui/app_fixture.h"
#include "ui/commands.h"
#include "ui/radio_buttons.h"

namespace accessories {
namespace {

class PaletteDialog : public uitest::AppFixture {};

TEST_F(PaletteDialog, StandsAtItsPlaceOnTheDesktopWithTheFiveSets) {
    script()
        .call([&] {
            int x = 0, y = 0;
            ASSERT_TRUE(terminal.findText("Farbpalette", &x, &y)) << terminal.dump();
            // The desktop starts one row down the screen, so rows differ by one and columns do
            // not.
            EXPECT_EQ(y, 5);                          // desktop row 4
            EXPECT_EQ(terminal.charAt(18, 5), 0xC9);  // top-left corner at desktop column 18
            EXPECT_EQ(terminal.charAt(51, 5), 0xBB);
            EXPECT_TRUE(terminal.findText("Farbe  4   Monochrom", &x, &y));
            // The entries start two rows below the top edge, and this one has index 3, the same
            // index hot key M gives below.
            EXPECT_EQ(y, 5 + 2 + 3);
        })
        .key(term::kbEsc);
    uint8_t index = 2;
    runPaletteChooser(index);
}

TEST_F(PaletteDialog, OkTakesTheChoiceCancelKeepsTheOldOne) {
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        uint8_t start;
        uint16_t command;
        uint8_t index;
    };
    // Down twice from 1 gives 3, and Up from 0 wraps to 4. After L and Esc the index is still 0.
    const Case cases[] = {
        {"hot key M, Enter", {'m', term::kbEnter}, 0, ui::cmOK, 3},
        {"down twice, Enter", {term::kbDown, term::kbDown, term::kbEnter}, 1, ui::cmOK, 3},
        {"hot key L, Esc", {'l', term::kbEsc}, 0, ui::cmCancel, 0},
        {"Enter at once", {term::kbEnter}, 4, ui::cmOK, 4},
        {"up from the first wraps to the last", {term::kbUp, term::kbEnter}, 0, ui::cmOK, 4},
    };
    for (const Case& c : cases) {
        // The keys must be queued before the call, which returns only when the dialog has closed.
        for (uint16_t k : c.keys) script().key(k);
        uint8_t index = c.start;
        EXPECT_EQ(runPaletteChooser(index), c.command) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
    }
}

}  // namespace
}  // namespace accessories
