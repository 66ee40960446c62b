#include <gtest/gtest.h>

#include "labelcore/zak_program.h"
#include "shell/shell_declarations.h"
#include "terminal/headless_terminal.h"
#include "ui/application.h"
#include "ui/menu_bar.h"

namespace labelcore {
namespace {

// Colours of the default palette: menu text normal and highlighted.
constexpr uint8_t menuNormal = 0x70;
constexpr uint8_t menuSelected = 0x4F;

int diskLabelCommands = 0;
bool menuOpenDuringCommand = true;

void onDiskLabelCommand() {
    ++diskLabelCommands;
    auto* app = ui::Application::current();
    menuOpenDuringCommand = !app || !app->menuBar() || app->menuBar()->active();
}

class ZakRun : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetShell();
        diskLabelCommands = 0;
        menuOpenDuringCommand = true;
    }
    void TearDown() override { shell::resetShell(); }
    term::HeadlessTerminal t;
};

TEST_F(ZakRun, AltXEndsTheProgramWithExitCodeZero) {
    t.script().key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
}

TEST_F(ZakRun, EndeChosenInTheOptionMenuEndsTheProgram) {
    t.script().key(term::kbAltO).typeText("e");
    EXPECT_EQ(runZak(t), 0);
}

TEST_F(ZakRun, AltOOpensOptionWithItsFirstItemHighlighted) {
    t.script().key(term::kbAltO).call([&] {
        int x = 0, y = 0, mx = 0, my = 0;
        ASSERT_TRUE(t.findText("Farbpalette", &x, &y)) << t.dump();
        ASSERT_TRUE(t.findText("Maus", &mx, &my)) << t.dump();
        EXPECT_EQ(my, y + 1);
        EXPECT_EQ(t.attrAt(x + 1, y), menuSelected) << t.dump();  // 'a', not the hot letter
        EXPECT_EQ(t.attrAt(mx + 1, my), menuNormal);
        EXPECT_TRUE(t.screenContains("Alt-F3"));
    }).key(term::kbEsc).key(term::kbEsc).key(term::kbAltX);
    runZak(t);
}

TEST_F(ZakRun, ShiftF1FiresCommand120WithoutOpeningAMenu) {
    // Bound ahead of the tree: the first binding of a number is the one that runs.
    shell::commandRegistry.insert({onDiskLabelCommand, 120});
    t.script().key(term::kbShiftF1).call([&] {
        EXPECT_FALSE(t.screenContains("Diskettenetikett")) << t.dump();
    }).key(term::kbAltX);
    runZak(t);
    EXPECT_EQ(diskLabelCommands, 1);
    EXPECT_FALSE(menuOpenDuringCommand);
}

}  // namespace
}  // namespace labelcore
