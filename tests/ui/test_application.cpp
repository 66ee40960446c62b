/*
 * Runs the application on scripted keys, queued before run() starts; Alt-X ends each run, and the
 * desktop is checked at two opposite corners.
 */
#include "app_fixture.h"
#include "ui/commands.h"

using namespace ui;
using uitest::AppFixture;

using ApplicationTest = AppFixture;

TEST_F(ApplicationTest, RunEndsWithQuitFromStatusKey) {
    script().key(term::kbAltX);
    EXPECT_EQ(app->run(), cmQuit);
}

TEST_F(ApplicationTest, DesktopShowsPatternInDesktopColour) {
    script().call([&] {
        EXPECT_EQ(terminal.charAt(0, 1), 0xB0);
        EXPECT_EQ(terminal.attrAt(0, 1), 0x09);
        EXPECT_EQ(terminal.charAt(79, 23), 0xB0);
    }).key(term::kbAltX);
    app->run();
}
