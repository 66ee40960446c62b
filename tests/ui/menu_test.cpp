// Menu bar and drop-down menus: opening, navigation, greying, hot keys, help contexts.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "app_fixture.h"
#include "text/cp437_literal.h"

using namespace ui;
using uitest::AppFixture;
using uitest::cmCopy;
using uitest::cmOpen;
using uitest::cmPaste;
using uitest::cmSave;

using MenuTest = AppFixture;

namespace {

using namespace cp437::literals;

// The "~F~ile" box at column 1, rows 1-6, 15 columns wide.
constexpr std::string_view fileTop = "┌─────────────┐"_cp;
// The _cp literals hold one byte per screen cell, so each frame or separator character counts as
// one and all these rows are exactly 15 long, matching row(n).substr(1, 15).
constexpr std::string_view openRow = "│ Open     F3 │"_cp;
constexpr std::string_view separatorRow = "├─────────────┤"_cp;
constexpr std::string_view exitRow = "│ Exit  Alt-X │"_cp;
}  // namespace

// The script is only queued here and plays in runScript(), so each call() sees the screen as the
// keys before it left it.
TEST_F(MenuTest, BarShowsTitlesAndAltLetterOpensWithFirstItemHighlighted) {
    script()
        .call([&] {
            // Each title is padded by a blank on both sides: File fills columns 1-6 with its hot
            // letter at column 2, and Edit begins at column 7. That is why the open title is
            // probed at column 1 further down.
            EXPECT_EQ(row(0).substr(0, 13), "  File  Edit ");
            EXPECT_EQ(attr(2, 0), 0x74);  // hot letter
            EXPECT_EQ(attr(3, 0), 0x70);
        })
        .key(term::kbAltF)
        .call([&] {
            EXPECT_EQ(row(1).substr(1, 15), fileTop);
            EXPECT_EQ(row(2).substr(1, 15), openRow);
            EXPECT_EQ(row(3).substr(1, 15), separatorRow);
            EXPECT_EQ(row(5).substr(1, 15), exitRow);
            EXPECT_EQ(attr(1, 0), 0x4F);  // open title
            EXPECT_EQ(attr(4, 2), 0x4F);  // first item selected
            EXPECT_EQ(attr(3, 2), 0x4E);  // ... and its hot letter
            EXPECT_EQ(attr(4, 4), 0x70);  // "Save" normal
            EXPECT_EQ(app->getHelpCtx(), 2);
        })
        .key(term::kbEsc)
        .key(term::kbEsc)
        .call([&] {
            // Two Escs are needed: the first closes the box but stays on the bar, the second
            // leaves the bar and brings the help context back to 0.
            EXPECT_EQ(row(2).substr(1, 15), std::string(15, "░"_cp[0]));  // box gone, desktop back
            EXPECT_EQ(app->getHelpCtx(), 0);
        });
    runScript();
    EXPECT_TRUE(app->seen.empty());
}

TEST_F(MenuTest, AnOpenBoxCastsAShadowThatGoesWithIt) {
    // The box covers columns 1-15 and rows 1-6; its shadow is two columns to the right
    // (16-17, rows 2-6) and one row below (columns 3-17, row 7).
    const uint8_t desktop = attr(16, 2);
    script()
        .key(term::kbAltF)
        .call([&] {
            // The corners of the shadow: both ends of its right-hand strip and both ends of its
            // bottom row.
            for (auto [x, y] : {std::pair{16, 2}, {17, 6}, {3, 7}, {17, 7}})
                EXPECT_EQ(attr(x, y), shadowAttribute) << x << "," << y;
            // One cell beyond each edge of the shadow, which must keep the attribute read before
            // the menu opened.
            for (auto [x, y] : {std::pair{16, 1}, {18, 2}, {2, 7}, {3, 8}})
                EXPECT_EQ(attr(x, y), desktop) << x << "," << y;
            // Column 2 is still unshadowed and 3-17 are shadowed, yet all 16 cells hold the same
            // character: the shadow changes attributes only.
            EXPECT_EQ(row(7).substr(2, 16), std::string(16, "░"_cp[0]));  // the pattern shows through
        })
        .key(term::kbEsc)
        .key(term::kbEsc)
        .call([&] { EXPECT_EQ(attr(16, 2), desktop); });
    runScript();
}

// The File box holds Open, a separator, Save and Exit. In the wrapping case Up goes from Open to
// Exit, Up again to Save, Down back to Exit, and Enter quits.
TEST_F(MenuTest, KeysChooseItems) {
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        uint16_t command;  // 0: none
    } cases[] = {
        {"Enter on the first item", {term::kbAltF, term::kbEnter}, cmOpen},
        {"Down skips the separator", {term::kbAltF, term::kbDown, term::kbEnter}, cmSave},
        {"Up wraps to the last item then Down back",
         {term::kbAltF, term::kbUp, term::kbUp, term::kbDown, term::kbEnter},
         cmQuit},
        {"Right opens the next menu", {term::kbAltF, term::kbRight, term::kbDown, term::kbEnter}, cmPaste},
        {"Left wraps to the last menu", {term::kbAltF, term::kbLeft, term::kbEnter}, cmCopy},
        {"hot letter in the box", {term::kbAltF, 's'}, cmSave},
        {"F10 then Down opens the first menu", {term::kbF10, term::kbDown, term::kbEnter}, cmOpen},
        {"letter in the bar opens that menu", {term::kbF10, 'e', term::kbEnter}, cmCopy},
        {"Esc twice leaves", {term::kbAltF, term::kbEsc, term::kbEsc}, 0},
        {"item hot key without a menu", {term::kbF2}, cmSave},
    };
    for (const auto& c : cases) {
        // All cases share one application, so commands recorded by the previous case must go
        // first.
        app->seen.clear();
        for (uint16_t k : c.keys) script().key(k);
        // The marker proves that the menu has been left and keys reach the application again. It
        // also gives the cases without a command something to expect.
        script().key(term::kbF9);  // a marker: the hidden status key
        runScript();
        std::vector<uint16_t> want;
        if (c.command) want.push_back(c.command);
        want.push_back(uitest::cmHidden);
        // Must follow the pushes above, since it discards both of them: cmQuit itself does not
        // show up in the record either.
        if (c.command == cmQuit) want = {};  // quitting ends the run before the marker
        EXPECT_EQ(app->seen, want) << c.what;
        // After quitting, the marker key is still unread and would otherwise be played into the
        // next case.
        script().clear();
    }
}

TEST_F(MenuTest, DisabledItemIsGreyedAndCannotBeChosen) {
    app->disableCommand(cmSave);
    script()
        .key(term::kbAltF)
        .call([&] {
            EXPECT_EQ(attr(4, 4), 0x76);  // greyed "Save"
        })
        .key(term::kbDown)
        .call([&] {
            // The highlight does stop on a disabled item, unlike on a separator; only choosing it
            // is refused.
            EXPECT_EQ(attr(4, 4), 0x2E);  // highlighted but disabled
        })
        .key(term::kbEnter)
        .key(term::kbEsc)
        .key(term::kbEsc)
        .key(term::kbF2);
    runScript();
    // Covers both ways to the command: Enter on the highlighted item and its hot key F2 with the
    // menu closed.
    EXPECT_TRUE(app->seen.empty());
}

// The click on the title leaves the box open. The button then goes down on Save (row 4), moves to
// Exit (row 5, help context 5) and back, and only the item under the release is chosen.
TEST_F(MenuTest, MouseOpensATitleAndChoosesAnItemOnRelease) {
    script()
        .mouseClick(3, 0)
        .call([&] { EXPECT_EQ(row(2).substr(1, 15), openRow); })
        .mouseDown(5, 4)
        .mouseMove(5, 5)
        .call([&] { EXPECT_EQ(app->getHelpCtx(), 5); })
        .mouseMove(5, 4)
        .mouseUp(5, 4);
    runScript();
    EXPECT_EQ(app->seen, std::vector<uint16_t>{cmSave});
}

TEST_F(MenuTest, ClickOutsideClosesTheMenuWithoutACommand) {
    script().key(term::kbAltE).mouseClick(60, 12).call([&] { EXPECT_FALSE(app->menuBar()->active()); });
    runScript();
    EXPECT_TRUE(app->seen.empty());
}

TEST_F(MenuTest, HelpContextFollowsTheHighlightedItem) {
    std::vector<uint16_t> contexts;
    auto note = [&] { contexts.push_back(app->getHelpCtx()); };
    script()
        .key(term::kbF10)
        .call(note)
        .key(term::kbDown)
        .call(note)
        .key(term::kbDown)
        .call(note)
        .key(term::kbRight)
        .call(note)
        .key(term::kbEsc)
        .call(note)
        .key(term::kbEsc)
        .call(note);
    runScript();
    // In order: File title 1, Open 2, Save 4 with the separator skipped, Copy 7 after Right, Edit
    // title 6 once its box is closed, and 0 outside the menu.
    EXPECT_EQ(contexts, (std::vector<uint16_t>{1, 2, 4, 7, 6, 0}));
}
