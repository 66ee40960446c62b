/*
 * Runs the mouse dialog against a scripted terminal and checks that changes act at once, that OK
 * keeps them and that cancelling takes them back. Keys, clicks and checks are queued first;
 * runMouseSettings() then plays them while the dialog is open and returns its closing command. The
 * settings outlive the dialog, so the fixture resets them around each test.
 */
#include "accessories/mouse_settings_dialog.h"

#include <gtest/gtest.h>

#include "ui/app_fixture.h"
#include "ui/check_boxes.h"
#include "ui/commands.h"
#include "ui/scroll_bar.h"

namespace accessories {
namespace {

class MouseDialog : public uitest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        resetMouseSettings();
    }
    void TearDown() override {
        resetMouseSettings();
        AppFixture::TearDown();
    }
    // Clicks the middle of a text on the screen.
    void clickOn(const char* text) {
        // The text can be looked up only once the dialog is on the screen, so the search is a
        // script step that queues the click itself. If the text is missing, the assertion leaves
        // the step and no click follows.
        script().call([this, text] {
            int x = 0, y = 0;
            ASSERT_TRUE(terminal.findText(text, &x, &y)) << terminal.dump();
            script().mouseClick(x + 1, y);
        });
    }
    void expectTicks(int ticks) {
        script().call([this, ticks] {
            EXPECT_EQ(doubleClickInterval(), ticks);
            EXPECT_EQ(terminal.doubleClickTicks(), ticks) << "the terminal follows at once";
        });
    }
};

// The bar runs from 1 to 20 and starts on the default of 8, the value the tests below count from.
TEST_F(MouseDialog, LayoutCentredWithTheBarOnTheIntervalAndTheFocusOnIt) {
    MouseSettingsDialog d;
    EXPECT_EQ(d.getBounds(), ui::Rect(0, 0, 35, 12));
    EXPECT_EQ(d.title, "Maus - Einstellung");
    EXPECT_EQ(d.previousDelay, 8);
    EXPECT_EQ(d.delayBar->getBounds(), ui::Rect(3, 4, 31, 5));
    EXPECT_EQ(d.delayBar->value(), 8);
    EXPECT_EQ(d.delayBar->range().minValue(), 1);
    EXPECT_EQ(d.delayBar->range().maxValue(), 20);
    EXPECT_EQ(d.current(), d.delayBar);
    EXPECT_EQ(d.swapBox->value(), 0);  // buttons as they are
}

TEST_F(MouseDialog, MovingTheBarSetsTheIntervalAtOnceAndOkKeepsIt) {
    script().key(term::kbRight);
    expectTicks(9);
    // From 9 the four keys go to 10, 9, 10 and 11.
    script().key(term::kbRight).key(term::kbLeft).key(term::kbRight).key(term::kbRight);
    expectTicks(11);
    clickOn("OK");
    EXPECT_EQ(runMouseSettings(), ui::cmOK);
    EXPECT_EQ(doubleClickInterval(), 11);
    EXPECT_EQ(terminal.doubleClickTicks(), 11);
}

TEST_F(MouseDialog, EveryWayOfCancellingRestoresTheIntervalItHadBefore) {
    struct Case {
        const char* what;
        std::function<void()> cancel;
    };
    const Case cases[] = {
        {"Abbruch button", [&] { clickOn("Abbruch"); }},
        {"Esc", [&] { script().key(term::kbEsc); }},
        {"close box",
         [&] {
             script().call([&] {
                 int x = 0, y = 0;
                 ASSERT_TRUE(terminal.findText("[\xFE]", &x, &y)) << terminal.dump();
                 script().mouseClick(x + 1, y);
             });
         }},
    };
    // 5 differs from the default of 8, so the test can tell restoring the former interval from
    // resetting it. Each round starts from 5 again because the one before restored it.
    setDoubleClickInterval(5);
    for (const Case& c : cases) {
        script().key(term::kbEnd);  // to the far end of the bar: 20
        expectTicks(20);
        c.cancel();
        EXPECT_EQ(runMouseSettings(), ui::cmCancel) << c.what;
        EXPECT_EQ(doubleClickInterval(), 5) << c.what;
        EXPECT_EQ(terminal.doubleClickTicks(), 5) << c.what;
    }
}

// Alt-T toggles the box. Esc drops the tick, Enter keeps it; the third run does not touch the box,
// and Enter then writes the loaded tick back unchanged.
TEST_F(MouseDialog, SwappedButtonsFollowTheCheckBoxUnlessCancelled) {
    script().key(term::kbAltT).key(term::kbEsc);
    runMouseSettings();
    EXPECT_FALSE(buttonsSwapped());
    script().key(term::kbAltT).key(term::kbEnter);
    runMouseSettings();
    EXPECT_TRUE(buttonsSwapped());
    EXPECT_TRUE(terminal.buttonsSwapped());
    // loaded from the flag: the box comes up ticked
    script()
        .call([&] { EXPECT_TRUE(terminal.screenContains("[X] Tausche Maus Taster")) << terminal.dump(); })
        .key(term::kbEnter);
    runMouseSettings();
    EXPECT_TRUE(buttonsSwapped());
}

TEST_F(MouseDialog, ADoubleClickOnTheTesterTurnsItsColourOverAndASingleClickDoesNot) {
    int x = 0, y = 0;
    auto testerAttr = [&] { return terminal.attrAt(x, y); };
    // This step fills in x and y while the script runs. The clicks below are queued from inside
    // later steps for that reason: queued directly, they would take the values 0, 0.
    script().call([&] { ASSERT_TRUE(terminal.findText("Schnell", &x, &y)) << terminal.dump(); });
    script().call([&] { EXPECT_EQ(testerAttr(), 0x70); });  // the dialog's label colour
    script().call([&] { script().mouseClick(x, y).call([&] { EXPECT_EQ(testerAttr(), 0x70); }); });
    // 0x7F shows the colour turned over; the second double click brings 0x70 back.
    script().call([&] { script().mouseDoubleClick(x, y).call([&] { EXPECT_EQ(testerAttr(), 0x7F); }); });
    script().call(
        [&] { script().mouseDoubleClick(x, y).call([&] { EXPECT_EQ(testerAttr(), 0x70); }).key(term::kbEsc); });
    runMouseSettings();
}

}  // namespace
}  // namespace accessories
