/*
 * Pins down the menu bar and the status line that declareMenuTree() builds: serial numbers, help
 * contexts, commands, hot keys, CP437 texts and bound procedures. The fixture empties the shared
 * shell state, declares the tree anew for each test and empties the state again afterwards. The
 * tests then read the result back through the shell's menu bar, status keys and command registry.
 * Serial numbers come from the order of declaration, so inserting or moving an entry shifts the
 * expected numbers of those after it.
 */
#include "labelcore/menu_tree.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "labelcore/command_procedures.h"
#include "shell/shell_declarations.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "text/cp437_literal.h"

namespace labelcore {
namespace {

using namespace cp437::literals;

class ZakMenuTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The declarations go into state shared by the whole process; without the reset they would
        // come on top of what an earlier test left and the serial numbers would not start at 1.
        shell::resetShell();
        declareMenuTree();
    }
    void TearDown() override { shell::resetShell(); }
};

// Serial (= help context) and command of each entry; a separator is {0, 0}.
struct Entry {
    int helpCtx;
    int command;
    // 0 is an entry without a hot key; its key text must then be empty too.
    uint16_t keyCode;
};
// One drop-down of the bar: its own serial number, its text with the hot-key marks and its entries
// from top to bottom.
struct Title {
    int serial;
    std::string text;
    std::vector<Entry> entries;
};

TEST_F(ZakMenuTree, SerialsHelpContextsCommandsAndHotKeys) {
    // Separators use up serials although their rows here are zero: in "~O~ption" the items 4 and 5
    // are followed by a separator, which takes 6, and the next item is 7. A command is the serial
    // plus 100, as 4 gives 104. The exception is item 12, whose command 1 is the one that Alt-X on
    // the status line gives.
    const Title expected[] = {
        {1, "~≡~"_cp.data(), {{2, 102, 0x2E00}}},
        {3,
         "~O~ption",
         {{4, 104, 0x4200},
          {5, 105, 0x6A00},
          {0, 0, 0},
          {7, 107, 0},
          {8, 108, 0},
          {9, 109, 0x3E00},
          {0, 0, 0},
          {11, 111, 0},
          {12, 1, 0x2D00}}},
        {13, "~D~atei", {{14, 114, 0x3C00}, {15, 115, 0x3D00}, {0, 0, 0}, {17, 117, 0x3F00}, {18, 118, 0x4000}}},
        {19,
         "Etikett-~A~",
         {{20, 120, 0x5400},
          {21, 121, 0x5500},
          {22, 122, 0x6800},
          {23, 123, 0x6900},
          {0, 0, 0},
          {25, 125, 0x5600},
          {26, 126, 0x5700},
          {0, 0, 0},
          {28, 128, 0x5800},
          {29, 129, 0x5900},
          {0, 0, 0},
          {31, 131, 0x6F00}}},
        {32,
         "Etikett-~B~",
         {{33, 133, 0x5A00},
          {34, 134, 0},
          {35, 135, 0},
          {36, 136, 0},
          {37, 137, 0},
          {0, 0, 0},
          {39, 139, 0x5B00},
          {0, 0, 0},
          {41, 141, 0x5C00}}},
        {42, "~F~ormular", {{43, 143, 0x5E00}, {44, 144, 0x5F00}, {45, 145, 0x6000}, {0, 0, 0}, {47, 147, 0x6100}}},
        {48,
         "~Z~ubehör"_cp.data(),
         {{49, 149, 0x6B00}, {50, 150, 0x6C00}, {51, 151, 0x6D00}, {0, 0, 0}, {53, 153, 0x6E00}}},
    };
    const ui::Menu& bar = shell::declaredMenuBar();
    ASSERT_EQ(bar.items.size(), std::size(expected));
    for (size_t m = 0; m < std::size(expected); ++m) {
        SCOPED_TRACE(expected[m].text);
        const ui::MenuItem& title = bar.items[m];
        EXPECT_EQ(title.name, expected[m].text);
        EXPECT_EQ(title.helpCtx, expected[m].serial);
        // A title gives no command of its own; it opens the drop-down checked next.
        EXPECT_EQ(title.command, 0);
        ASSERT_TRUE(title.subMenu);
        EXPECT_EQ(title.subMenu->defaultIndex, 0);
        const auto& items = title.subMenu->items;
        ASSERT_EQ(items.size(), expected[m].entries.size());
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            const Entry& e = expected[m].entries[i];
            // A row with command 0 stands for a separator, and its help context and key code must
            // be 0 as well.
            EXPECT_EQ(items[i].isSeparator(), e.command == 0);
            EXPECT_EQ(items[i].helpCtx, e.helpCtx);
            EXPECT_EQ(items[i].command, e.command);
            EXPECT_EQ(items[i].keyCode, e.keyCode);
            EXPECT_EQ(items[i].keyText.empty(), e.keyCode == 0);
        }
    }
    // The menus end with serial 53 and the five status keys take 54 to 58.
    EXPECT_EQ(shell::shellState().declarationCount, 58);
}

TEST_F(ZakMenuTree, StatusLineKeysAndTheirCommands) {
    // Only "~F4~ Notizen" has a command made from its serial, 56 plus 100; the others use low
    // numbers that the registry holds no binding for.
    const ui::StatusItem expected[] = {
        {"~Alt-X~ Beenden", 0x2D00, 1}, {"~F1~ Hilfe", 0x3B00, 9},
        {"~F4~ Notizen", 0x3E00, 156},  {"~F9~ Schließe Fenster"_cp.data(), 0x4300, 4},
        {"~F10~ Menue", 0x4400, 3},
    };
    const auto& keys = shell::declaredStatusKeys();
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].text, expected[i].text);
        EXPECT_EQ(keys[i].keyCode, expected[i].keyCode);
        EXPECT_EQ(keys[i].command, expected[i].command);
    }
}

TEST_F(ZakMenuTree, TextsInCodePage437) {
    // The indexes count from 0 and include separators: items[3] is "Etikett-~A~", and its a[5] is
    // the entry after the separator a[4]. Trailing blanks belong to the expected texts.
    const auto& a = shell::declaredMenuBar().items[3].subMenu->items;
    EXPECT_EQ(a[0].name, "Diskettenetikett ~3~½ \""_cp);
    EXPECT_EQ(a[1].name, "Diskettenetikett ~5~¼ \""_cp);
    EXPECT_EQ(a[2].name, "~D~iskettenhülle   5¼ \""_cp);
    EXPECT_EQ(a[3].name, "Disketten~i~nhalt      ");
    EXPECT_EQ(a[5].name, "Musikkassettenhüllen ~1~"_cp);
    EXPECT_EQ(a[0].keyText, "Shift-F1");
    const auto& forms = shell::declaredMenuBar().items[5].subMenu->items;
    EXPECT_EQ(forms[2].name, "Überw~e~isung Formular"_cp);
    EXPECT_EQ(forms[4].name, "~P~aket Aufkleber ");
    const auto& option = shell::declaredMenuBar().items[1].subMenu->items;
    EXPECT_EQ(option[8].name, "~E~nde");
    EXPECT_EQ(option[8].keyText, "Alt-X");
    EXPECT_EQ(option[1].keyText, "Alt-F3");
}

// The bindings are the items of the seven menus without "~E~nde", 1 + 6 + 4 + 9 + 7 + 4 + 4 = 35,
// and the F4 key, which makes 36.
TEST_F(ZakMenuTree, NotesFromMenuAndStatusLineAreTwoBindingsOfOneProcedure) {
    const shell::CommandBinding* item = shell::shellState().commandRegistry.find(109);
    const shell::CommandBinding* key = shell::shellState().commandRegistry.find(156);
    ASSERT_TRUE(item && key);
    EXPECT_EQ(item->procedure, openNotes);
    EXPECT_EQ(key->procedure, openNotes);
    // Every item but "~E~nde", and the one status key that is not standard, has a binding.
    EXPECT_EQ(shell::shellState().commandRegistry.bindings().size(), 36u);
    // The numbers 1 to 9 must stay without a binding here, among them the commands 1, 3, 4 and 9
    // of the status line.
    for (int standard = 1; standard <= 9; ++standard)
        EXPECT_EQ(shell::shellState().commandRegistry.find(standard), nullptr);
}

}  // namespace
}  // namespace labelcore
