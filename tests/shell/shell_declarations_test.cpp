/*
 * Checks how menu and status key declarations become numbered commands in the shared shell state.
 * Each declaration takes the next serial number. A procedure of the program's own gets serial plus
 * 100 as its command and an entry in the command registry, while a standard placeholder gives a
 * fixed low number and no entry. Dispatch later finds the procedure by that number. Since
 * declarations pile up in one global state, the fixture resets it before and after each test. The
 * remaining tests cover handing over the status keys, resetting, and the length limit of the
 * startup text.
 */
#include "shell/shell_declarations.h"

#include <gtest/gtest.h>

#include <array>

#include "shell/help_file_location.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "shell/standard_commands.h"

namespace shell {
namespace {

int runsA = 0;
int runsB = 0;
void procA() { ++runsA; }
void procB() { ++runsB; }

class ShellDeclarations : public ::testing::Test {
protected:
    // The counters outlive a test just as the shell state does; left alone, exact counts such as
    // runsA == 2 would depend on the order of the tests.
    void SetUp() override {
        resetShell();
        runsA = runsB = 0;
    }
    void TearDown() override { resetShell(); }
};

TEST_F(ShellDeclarations, EveryDeclarationTakesASerialAndItemsGetSerialPlus100) {
    // Items go into the submenu declared last, so Quit lands in Second. Inserting or moving a line
    // here shifts the serials of all that follow and with them the expected numbers below.
    addSubmenu("~F~irst");                            // 1
    addMenuItem("~O~ne", "F2", 0x3C00, procA);        // 2 -> 102
    addMenuSeparator();                               // 3
    addMenuItem("~T~wo", "", 0, procB);               // 4 -> 104
    addSubmenu("~S~econd");                           // 5
    addMenuItem("~Q~uit", "Alt-X", 0x2D00, stdQuit);  // 6 -> 1
    addStatusKey("~F4~ Again", 0x3E00, procA);        // 7 -> 107
    addStatusKey("", 0x4300, stdClose);               // 8 -> 4

    EXPECT_EQ(shellState().declarationCount, 8);
    const ui::Menu& bar = declaredMenuBar();
    ASSERT_EQ(bar.items.size(), 2u);
    EXPECT_EQ(bar.items[0].name, "~F~irst");
    EXPECT_EQ(bar.items[0].helpCtx, 1);
    // A submenu keeps its serial as help context but has no command of its own. Second is 5
    // because First, One, the separator and Two took 1 to 4.
    EXPECT_EQ(bar.items[0].command, 0);
    EXPECT_EQ(bar.items[1].helpCtx, 5);

    const ui::Menu& first = *bar.items[0].subMenu;
    ASSERT_EQ(first.items.size(), 3u);
    EXPECT_EQ(first.defaultIndex, 0);
    EXPECT_EQ(first.items[0].command, 102);
    EXPECT_EQ(first.items[0].helpCtx, 2);
    EXPECT_EQ(first.items[0].keyCode, 0x3C00);
    EXPECT_EQ(first.items[0].keyText, "F2");
    EXPECT_TRUE(first.items[1].isSeparator());
    // The separator used up serial 3, which is why Two gets 104, but shows it neither as command
    // nor as help context.
    EXPECT_EQ(first.items[1].command, 0);
    EXPECT_EQ(first.items[1].helpCtx, 0);
    EXPECT_EQ(first.items[2].command, 104);
    EXPECT_EQ(first.items[2].keyText, "");

    const ui::MenuItem& quit = bar.items[1].subMenu->items.at(0);
    // Command and help context part ways for a placeholder: the command is the fixed 1, the help
    // context still the serial 6.
    EXPECT_EQ(quit.command, 1);
    EXPECT_EQ(quit.helpCtx, 6);

    const auto& keys = declaredStatusKeys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].command, 107);
    EXPECT_EQ(keys[1].command, 4);
    EXPECT_EQ(keys[1].text, "");
    EXPECT_EQ(keys[1].keyCode, 0x4300);

    // Bindings only for the procedures that are not placeholders.
    ASSERT_EQ(shellState().commandRegistry.bindings().size(), 3u);
    // Entries stand in the order of declaration. procA has two, 102 from the menu and 107 from the
    // status key, as the same procedure is not merged.
    EXPECT_EQ(shellState().commandRegistry.bindings()[0].command, 102);
    EXPECT_EQ(shellState().commandRegistry.bindings()[1].command, 104);
    EXPECT_EQ(shellState().commandRegistry.bindings()[2].command, 107);
}

TEST_F(ShellDeclarations, OneProcedureDeclaredTwiceRunsFromBothCommands) {
    addSubmenu("~M~enu");
    addMenuItem("~N~otes", "F4", 0x3E00, procA);  // 102
    addStatusKey("~F4~ Notes", 0x3E00, procA);    // 103
    EXPECT_TRUE(shellState().commandRegistry.dispatch(102));
    EXPECT_TRUE(shellState().commandRegistry.dispatch(103));
    EXPECT_EQ(runsA, 2);
    EXPECT_EQ(runsB, 0);
    EXPECT_FALSE(shellState().commandRegistry.dispatch(104));  // unbound numbers are ignored
    EXPECT_EQ(runsA, 2);
}

TEST_F(ShellDeclarations, PlaceholdersGiveTheirStandardNumberAndNoBinding) {
    struct Case {
        Procedure procedure;
        uint16_t command;
    };
    const std::array<Case, 8> cases{{{stdQuit, 1},
                                     {stdMenu, 3},
                                     {stdClose, 4},
                                     {stdZoom, 5},
                                     {stdResize, 6},
                                     {stdNext, 7},
                                     {stdPrev, 8},
                                     {stdHelp, 9}}};
    addSubmenu("~W~indow");
    for (const Case& c : cases) addMenuItem("x", "", 0, c.procedure);
    for (const Case& c : cases) addStatusKey("y", 0, c.procedure);
    const auto& items = declaredMenuBar().items[0].subMenu->items;
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(items[i].command, cases[i].command);
        EXPECT_EQ(items[i].helpCtx, i + 2);  // still numbered for help
        EXPECT_EQ(declaredStatusKeys()[i].command, cases[i].command);
    }
    EXPECT_TRUE(shellState().commandRegistry.bindings().empty());
    // One submenu, eight items and eight status keys: 1 + 8 + 8 = 17. Placeholders use up serials
    // like any other declaration.
    EXPECT_EQ(shellState().declarationCount, 17);
}

TEST_F(ShellDeclarations, RegistryRefusesStandardNumbersAndFirstMatchWins) {
    // A refused insert returns false. Numbers 1 and 9 belong to standard commands, and a null
    // procedure could not be called.
    EXPECT_FALSE(shellState().commandRegistry.insert({procA, 1}));
    EXPECT_FALSE(shellState().commandRegistry.insert({procA, 9}));
    EXPECT_FALSE(shellState().commandRegistry.insert({nullptr, 200}));
    EXPECT_TRUE(shellState().commandRegistry.insert({procA, 200}));
    // A duplicate number is accepted, but dispatch stops at the first match, so procB is never
    // reached through 200.
    EXPECT_TRUE(shellState().commandRegistry.insert({procB, 200}));
    EXPECT_TRUE(shellState().commandRegistry.dispatch(200));
    EXPECT_EQ(runsA, 1);
    EXPECT_EQ(runsB, 0);
}

TEST_F(ShellDeclarations, StatusDefCoversEveryContextAndHandsTheKeysOver) {
    addStatusKey("~Alt-X~ Beenden", 0x2D00, stdQuit);
    addStatusKey("", 0x3E00, procA);
    // Taking the definition empties the declared list, so a second call would find no keys left
    // from these declarations.
    ui::StatusDef def = takeStatusDef();
    EXPECT_EQ(def.minCtx, 0);
    EXPECT_EQ(def.maxCtx, 65000);
    ASSERT_EQ(def.items.size(), 2u);
    EXPECT_EQ(def.items[1].command, 102);
    EXPECT_TRUE(declaredStatusKeys().empty());
}

TEST_F(ShellDeclarations, ResetForgetsEverything) {
    addSubmenu("~M~enu");
    addMenuItem("~A~", "", 0, procA);
    addStatusKey("~F4~", 0x3E00, procB);
    setStartupInfo("Hello");
    shellState().helpFileName = "/somewhere/help.hlp";
    // All three hooks get something other than doNothing first, otherwise the check after the
    // reset would prove nothing.
    shellState().idleHook = shellState().mouseHook = shellState().keyHook = procA;

    resetShell();

    EXPECT_EQ(shellState().declarationCount, 0);
    EXPECT_TRUE(declaredMenuBar().items.empty());
    EXPECT_TRUE(declaredStatusKeys().empty());
    EXPECT_TRUE(shellState().commandRegistry.bindings().empty());
    EXPECT_EQ(shellState().startupInfoText, "");
    EXPECT_EQ(shellState().helpFileName, "");
    for (Hook h : {shellState().idleHook, shellState().mouseHook, shellState().keyHook}) EXPECT_EQ(h, doNothing);

    // Declaring again starts the numbers afresh.
    addSubmenu("~M~enu");
    // Serial 2 again, hence 102. Had the counter gone on from the three declarations above, this
    // item would be the fifth and get 105.
    addMenuItem("~A~", "", 0, procA);
    EXPECT_EQ(declaredMenuBar().items[0].subMenu->items[0].command, 102);
}

TEST_F(ShellDeclarations, StartupTextIsCutTo255Characters) {
    // Too long a text is shortened, not refused: of 300 characters the first step keeps 255.
    setStartupInfo(std::string(300, 'x'));
    EXPECT_EQ(shellState().startupInfoText.size(), 255u);
}

}  // namespace
}  // namespace shell
