/*
 * Runs the desktop on a scripted terminal and checks the clock, the free-memory number and the
 * product label: their places and colours, how they follow a resize and when the clock moves on.
 * Most tests queue waits, input and callbacks in the script and then open a modal box, whose event
 * loop plays them. A queued Enter or click has to close that box, or the call would not return.
 */
#include <gtest/gtest.h>

#include "accessories/clock_view.h"
#include "accessories/heap_view.h"
#include "shell/application_palettes.h"
#include "shell/message_boxes.h"
#include "shell/product_label.h"
#include "shell/shell_state.h"
#include "shell_fixture.h"

namespace shell {
namespace {

class DesktopGadgets : public shelltest::ShellFixture {};

TEST_F(DesktopGadgets, ClockAndLabelShareTheTopRowAndTheFreeMemorySitsBottomRight) {
    // The right and bottom of a rectangle lie just outside it. The clock's view covers columns 61
    // to 79, and the label is drawn over its last ten, from column 70 on.
    EXPECT_EQ(app->clockView()->getBounds(), ui::Rect(61, 0, 80, 1));
    EXPECT_EQ(app->heapView()->getBounds(), ui::Rect(70, 24, 79, 25));
    EXPECT_EQ(app->productLabel()->getBounds(), ui::Rect(70, 0, 80, 1));
    // the scripted clock starts at midnight
    EXPECT_EQ(row(0).substr(61, 19), "00:00:00  ZAK V7.0 ");
    struct Cell {
        int x, y;
        uint8_t attr;
        const char* what;
    };
    const Cell cells[] = {
        {61, 0, 0x74, "clock digits"},
        {69, 0, 0x74, "clock's blank before the label"},
        {70, 0, 0x4F, "label's leading blank"},
        {71, 0, 0x4F, "label"},
        {79, 0, 0x4F, "label's last column"},
        {70, 24, 0x74, "free memory"},
        {78, 24, 0x74, "free memory's last digit"},
        {79, 24, 0x70, "status line in the free column"},
    };
    for (const Cell& c : cells) EXPECT_EQ(attr(c.x, c.y), c.attr) << c.what;
    EXPECT_NE(row(24)[78], ' ') << "the number ends in the view's last column";
}

TEST_F(DesktopGadgets, AResizedTerminalKeepsTheGadgetsAtTheRightEdge) {
    // These steps are queued here and played by showInfo at the end. Distances from the right edge
    // stay as on 80 columns: the clock starts at 100 - 19 = 81, and the label and the free memory
    // at 100 - 10 = 90.
    script().resize(100, 30).wait(100).call([&] {
        EXPECT_EQ(app->clockView()->getBounds(), ui::Rect(81, 0, 100, 1));
        EXPECT_EQ(app->heapView()->getBounds(), ui::Rect(90, 29, 99, 30));
        EXPECT_EQ(app->productLabel()->getBounds(), ui::Rect(90, 0, 100, 1));
        EXPECT_EQ(t.rowText(0).substr(90, 10), " ZAK V7.0 ") << t.dump();
    });
    // down to one cell and back: the places of the first start again
    script()
        .resize(1, 1)
        .wait(100)
        .resize(80, 25)
        .wait(100)
        .call([&] {
            EXPECT_EQ(app->clockView()->getBounds(), ui::Rect(61, 0, 80, 1));
            EXPECT_EQ(app->heapView()->getBounds(), ui::Rect(70, 24, 79, 25));
            EXPECT_EQ(app->productLabel()->getBounds(), ui::Rect(70, 0, 80, 1));
        })
        .key(term::kbEnter);
    showInfo("Warten", "");
}

// Waits are in milliseconds of the scripted clock. The box stays open throughout, so the digits
// can change only if its event loop gives the clock its idle passes.
TEST_F(DesktopGadgets, TheClockTicksInIdlePassesAlsoUnderAModalBox) {
    script()
        .wait(1000)
        .call([&] { EXPECT_EQ(t.rowText(0).substr(61, 8), "00:00:01") << t.dump(); })
        .wait(1000)
        .call([&] { EXPECT_EQ(t.rowText(0).substr(61, 8), "00:00:02") << t.dump(); })
        .key(term::kbEnter);
    showInfo("Warten", "");
}

TEST_F(DesktopGadgets, AnIdleDesktopWakesOnceASecondJustAfterTheClocksSecondTurns) {
    int presentsBefore = 0;
    script()
        .wait(1)
        .call([&] { presentsBefore = t.presentCount(); })
        .wait(10000)
        .call([&] {
            // the screen is shown before every wait: one per wake-up
            EXPECT_LE(t.presentCount() - presentsBefore, 11);
            // Ten seconds hold ten turns of the clock. Fewer screens would mean a missed tick, and
            // more than eleven a desktop that wakes without need.
            EXPECT_GE(t.presentCount() - presentsBefore, 10);
            EXPECT_EQ(t.rowText(0).substr(61, 8), "00:00:10") << t.dump();
        })
        .key(term::kbEnter);
    showInfo("Warten", "");
}

TEST_F(DesktopGadgets, ColoursComeFromTheSetInUse) {
    shellState().paletteIndex = 4;  // Laptop: desktop 0x70, hot keys 0x0F, selected item 0x70
    // Draws the screen anew, so that the attributes read below come from the changed set.
    app->redrawAll();
    EXPECT_EQ(attr(0, 5), 0x70);
    EXPECT_EQ(attr(61, 0), 0x0F);
    EXPECT_EQ(attr(71, 0), 0x70);
    // The set in use lives in the shell's state and not in the application, so it is put back by
    // hand.
    shellState().paletteIndex = 0;
}

TEST_F(DesktopGadgets, RightClicksInABoxDoNothingLeftClicksWork) {
    // The place of the button is known only once the box is on the screen, so the clicks are
    // queued from inside a callback that runs while it is open.
    script().call([&] {
        int x = 0, y = 0;
        ASSERT_TRUE(t.findText("OK", &x, &y)) << t.dump();
        // Left and right pressed together count as a right click, so the box must still stand
        // after the second click; the plain left click at the end closes it.
        script()
            .mouseClick(x, y, term::mbRightButton)
            .mouseClick(x, y, term::mbLeftButton | term::mbRightButton)
            .call([&] { EXPECT_TRUE(t.screenContains("Nachricht")) << t.dump(); })
            .mouseClick(x, y);
    });
    showInfo("Nachricht", "");
    // If one of the first two clicks had closed the box, the later steps would still be queued.
    EXPECT_TRUE(script().empty());
}

TEST_F(DesktopGadgets, StartUpBoxComesOnlyWithAStartUpText) {
    // The fixture's application goes first, because runShell below runs the shell on the same
    // terminal.
    app.reset();
    struct Case {
        const char* text;
        bool box;
    };
    for (const Case c : {Case{"Willkommen am Arbeitsplatz", true}, Case{"", false}}) {
        resetShell();
        addSubmenu("~F~ile");
        addMenuItem("~Q~uit", "Alt-X", term::kbAltX, stdQuit);
        setStartupInfo(c.text);
        bool seen = false;
        t.script().call([&] { seen = t.screenContains(" Information ") && t.screenContains("Willkommen"); });
        // Enter is queued only where a box is expected to take it; Alt-X then reaches the menu
        // item and ends runShell.
        if (c.box) t.script().key(term::kbEnter);
        t.script().key(term::kbAltX);
        runShell(t);
        EXPECT_EQ(seen, c.box) << "text \"" << c.text << "\"";
    }
}

}  // namespace
}  // namespace shell
