// The menu bar and the status line as the user sees them: every title, item, key text, key
// code and command, in order.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "editorapp/mur_menus.h"
#include "mur_fixture.h"
#include "text/cp437_literal.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace {

using namespace cp437::literals;

// One row for each entry in the order of the bar. A separator has an empty item, no key and
// command 0.
struct Expected {
    const char* menu;  // the drop-down; "" for the item on the bar itself
    const char* item;  // "" for a separator
    const char* keyText;
    uint16_t keyCode;
    uint16_t command;
};

// An array, not a vector: clang-tidy 14 crashes on a "..."_cp inside a vector's braces.
const Expected expectedMenus[] = {
    {"", "~≡~"_cp.data(), "", 0, 111},
    {"~O~ption", "~V~ideo Mode", "F7", 0x4100, 114},
    {"~O~ption", "~F~arbpalette", "F8", 0x4200, 108},
    {"~O~ption", "~M~aus", "Alt-F3", 0x6A00, 109},
    {"~O~ption", "", "", 0, 0},
    {"~O~ption", "~I~nformation", "", 0, 110},
    {"~O~ption", "", "", 0, 0},
    {"~O~ption", "~D~OS shell", "", 0, 103},
    {"~O~ption", "~E~nde", "Alt-X", 0x2D00, 1},
    {"~D~atei", "~D~atei editieren / laden", "F3", 0x3D00, 100},
    {"~D~atei", "~N~eue Datei anlegen", "", 0, 101},
    {"~D~atei", "~S~peichere Datei", "F2", 0x3C00, 80},
    {"~D~atei", "S~p~eichere Datei als...", "", 0, 81},
    {"~D~atei", "", "", 0, 0},
    {"~D~atei", "~V~erzeichnis wechseln", "", 0, 102},
    {"~D~atei", "", "", 0, 0},
    {"~D~atei", "~A~UTOEXEC.BAT", "Shift-F2", 0x5500, 112},
    {"~D~atei", "~C~ONFIG.SYS", "Shift-F3", 0x5600, 113},
    {"~B~earbeiten", "~D~atum einfügen"_cp.data(), "Ctrl-F7", 0x6400, 524},
    {"~B~earbeiten", "~W~ochentag einfügen"_cp.data(), "Ctrl-F8", 0x6500, 525},
    {"~B~earbeiten", "", "", 0, 0},
    {"~B~earbeiten", "~W~ie Vorher", "", 0, 23},
    {"~B~earbeiten", "", "", 0, 0},
    {"~B~earbeiten", "Aus~s~chneiden", "Shift-Del", 0x0700, 20},
    {"~B~earbeiten", "~K~opieren", "Ctrl-Ins", 0x0400, 21},
    {"~B~earbeiten", "~E~insetzen", "Shift-Ins", 0x0500, 22},
    {"~B~earbeiten", "~Z~wischenablage", "", 0, 107},
    {"~B~earbeiten", "", "", 0, 0},
    {"~B~earbeiten", "~L~öschen"_cp.data(), "Ctrl-Del", 0x0600, 24},
    {"~S~uchen", "~F~inde...", "", 0, 82},
    {"~S~uchen", "~E~rsetzen...", "", 0, 83},
    {"~S~uchen", "~S~uche nochmal", "", 0, 84},
    {"~F~enster", "~G~röße/Verschieben"_cp.data(), "Ctrl-F5", 0x6200, 6},
    {"~F~enster", "~V~olle/Alte Größe"_cp.data(), "F5", 0x3F00, 5},
    {"~F~enster", "", "", 0, 0},
    {"~F~enster", "~K~acheln", "", 0, 25},
    {"~F~enster", "Ü~b~erlappend"_cp.data(), "", 0, 26},
    {"~F~enster", "", "", 0, 0},
    {"~F~enster", "~N~ächstes"_cp.data(), "F6", 0x4000, 7},
    {"~F~enster", "~V~orhergehendes", "Shift-F6", 0x5900, 8},
    {"~F~enster", "S~c~hließen"_cp.data(), "Alt-F2", 0x6900, 4},
    {"~Z~ubehör"_cp.data(), "~R~echner", "Alt-F4", 0x6B00, 104},
    {"~Z~ubehör"_cp.data(), "~K~alender", "Alt-F5", 0x6C00, 105},
    {"~Z~ubehör"_cp.data(), "~A~scii Tabelle", "Alt-F6", 0x6D00, 106},
};

// A separator comes out as its title and an empty name, for example "~O~ption / ", the same form
// the test builds from the real menu.
std::string show(const Expected& e) { return std::string(e.menu) + " / " + e.item; }

class MurMenus : public murtest::MurFixture {};

TEST_F(MurMenus, TheBarHoldsEveryTitleItemKeyAndCommandInOrder) {
    const ui::Menu& bar = app->menuBar()->menu();
    // Only keyCode and command of these rows are used. The texts go into the two vectors beside
    // it, since Expected holds bare pointers and the joined names are temporary strings.
    std::vector<Expected> seen;
    std::vector<std::string> names, keyTexts;
    for (const ui::MenuItem& top : bar.items) {
        // An entry without a drop-down is a command on the bar itself and goes in under its own
        // name, with no title before it.
        if (!top.subMenu) {
            names.push_back("");
            keyTexts.push_back(top.keyText);
            seen.push_back({"", nullptr, nullptr, top.keyCode, top.command});
            names.back() = top.name;
            continue;
        }
        for (const ui::MenuItem& m : top.subMenu->items) {
            names.push_back(top.name + " / " + m.name);
            keyTexts.push_back(m.keyText);
            seen.push_back({nullptr, nullptr, nullptr, m.keyCode, m.command});
            // Holds for separators too. The disabled flag belongs to the item; the greying of
            // commands without a window is a different matter, tested further down.
            EXPECT_EQ(m.helpCtx, 0) << m.name;
            EXPECT_FALSE(m.disabled) << m.name;
        }
    }
    // Has to stop the test: the loop below indexes expectedMenus by the size of seen.
    ASSERT_EQ(seen.size(), std::size(expectedMenus));
    for (size_t i = 0; i < seen.size(); ++i) {
        const Expected& e = expectedMenus[i];
        // An empty menu field marks the entry on the bar, whose name stands alone; all others are
        // compared as title and item.
        const std::string name = *e.menu ? show(e) : e.item;
        EXPECT_EQ(names[i], name) << "entry " << i;
        EXPECT_EQ(keyTexts[i], e.keyText) << name;
        EXPECT_EQ(seen[i].keyCode, e.keyCode) << name;
        EXPECT_EQ(seen[i].command, e.command) << name;
    }
}

TEST_F(MurMenus, TheStatusLineHasOneDefinitionForAllContextsWithAnInvisibleCtrlF5) {
    const auto& defs = app->statusLine()->defs();
    ASSERT_EQ(defs.size(), 1u);
    // The range from 0 to 0xFFFF takes in every 16-bit help context, so the same line shows
    // whatever has the focus.
    EXPECT_EQ(defs[0].minCtx, 0);
    EXPECT_EQ(defs[0].maxCtx, 0xFFFF);
    struct Key {
        const char* text;
        uint16_t keyCode, command;
    };
    // The last entry has no text and so takes no room on the line, yet it binds key 0x6200 to
    // command 6, the same pair as the move and resize item in the menu.
    const Key expected[] = {
        {"~Alt-X~ Beenden", 0x2D00, 1}, {"~F2~ Sichern", 0x3C00, 80},
        {"~F3~ Laden", 0x3D00, 100},    {"~Alt-F2~ Schließen"_cp.data(), 0x6900, 4},
        {"~F10~ Menue", 0x4400, 3},     {"", 0x6200, 6},
    };
    // Stops the test on a different count, since the loop reads items by the index of expected.
    ASSERT_EQ(defs[0].items.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(defs[0].items[i].text, expected[i].text) << i;
        EXPECT_EQ(defs[0].items[i].keyCode, expected[i].keyCode) << i;
        EXPECT_EQ(defs[0].items[i].command, expected[i].command) << i;
    }
}

TEST_F(MurMenus, TopAndBottomRowsReadAsTheUserSeesThem) {
    // The step only queues the checks; they run in run(), once the application has drawn its
    // screen.
    script().call([&] {
        // Titles from column 1, each with a blank either side; the time in the clock's
        // first cells from column 61; the product name over the rest of the clock's area.
        EXPECT_EQ(row(0).substr(0, 61), "  ≡  Option  Datei  Bearbeiten  Suchen  Fenster  Zubehör     "_cp);
        // Nine cells: eight for the time, with colons at 2 and 5, and the blank that separates it
        // from the product name at column 70. Only the form is checked, since the time itself
        // changes.
        const std::string time = row(0).substr(61, 9);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(time[0])) && time[2] == ':' && time[5] == ':' &&
                    time[8] == ' ')
            << time;
        EXPECT_EQ(row(0).substr(70), " MUR V2.0 ");
        // The text is in CP437, one byte for each cell, so size() is also the number of columns
        // and the padding fills the row to exactly 80. In UTF-8 the ß would count twice.
        const std::string status = " Alt-X Beenden  F2 Sichern  F3 Laden  Alt-F2 Schließen  F10 Menue "_cp.data();
        EXPECT_EQ(row(24), status + std::string(80 - status.size(), ' '));
    });
    run();
}

TEST_F(MurMenus, CtrlF5ReachesMoveAndResizeThoughTheStatusLineShowsNothingForIt) {
    // A window is needed first: without one there is nothing to move. The empty name stands for a
    // text that has no file yet.
    app->openEditor("", true);
    // The flag is read between the two keys, while the move is still under way. Enter then
    // finishes it, so that the Alt-X added by run() reaches the application and not the move.
    script()
        .key(term::kbCtrlF5)
        .call([&] {
            // Moving: the frame is drawn single while dragged by keys.
            EXPECT_TRUE(editorWindows().front()->state() & ui::sfDragging);
        })
        .key(term::kbEnter);
    run();
}

TEST_F(MurMenus, TheMenuGlyphOnTheBarIsAnItemThatShowsTheVersionBox) {
    // Column 2 of row 0 is the cell of the ≡ glyph, as the row test above spells out. The click
    // has to run the command directly, as this entry has no drop-down to open.
    script()
        .mouseClick(2, 0)
        .wait(1)
        .call([&] { EXPECT_TRUE(onScreen("MUR Version 2.0")); })
        .key(term::kbEnter)
        .call([&] { EXPECT_FALSE(onScreen("MUR Version 2.0")); });
    run();
}

TEST_F(MurMenus, TheEditorCommandsAreGreyedInTheMenusWithoutAWindow) {
    // "Bearbeiten" open: "~W~ie Vorher" (undo) and "Aus~s~chneiden" in the disabled colour,
    // "~D~atum einfügen" not (Ctrl-F7 is no editor command of the ten).
    script()
        .key(term::kbAltB)
        .call([&] {
            // No colour value is written down: the cell of "Wie Vorher" supplies the greyed
            // colour, and the other two items are compared with it, so a new palette does not
            // break the test.
            int x = 0, y = 0;
            ASSERT_TRUE(find("Wie Vorher", x, y));
            const uint8_t greyed = app->screen().at(x, y).attr;
            ASSERT_TRUE(find("Datum einfügen"_cp.data(), x, y));
            // One cell to the right, because the D is the marked hot letter and may have a colour
            // of its own. On the cell of the D the test could pass without saying anything about
            // the item's normal colour.
            EXPECT_NE(app->screen().at(x + 1, y).attr, greyed);
            ASSERT_TRUE(find("Ausschneiden", x, y));
            // This cell is an ordinary letter, while the one taken from "Wie Vorher" is a hot
            // letter. Equal colours therefore also show that a disabled item does not highlight
            // its hot letter.
            EXPECT_EQ(app->screen().at(x, y).attr, greyed);
        })
        .key(term::kbEsc);
    run();
}

}  // namespace
