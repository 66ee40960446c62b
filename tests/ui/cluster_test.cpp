// Radio buttons and check boxes in a dialog on the headless application.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app_fixture.h"
#include "text/cp437_literal.h"
#include "ui/check_boxes.h"
#include "ui/dialog.h"
#include "ui/input_line.h"
#include "ui/palette.h"
#include "ui/radio_buttons.h"

namespace {

using namespace cp437::literals;

uint8_t dialogAttr(uint8_t role) { return ui::defaultApplicationPalette[ui::dialogPalette[role - 1] - 1]; }

// A dialog at the desktop's top left (screen row 1) with an input line first in Tab order,
// then radio buttons at (2, 3) and check boxes at (2, 7), three items each.
class ClusterView : public uitest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        auto box = std::make_unique<ui::Dialog>(ui::Rect(0, 0, 40, 12), "Test");
        line = &box->insert(std::make_unique<ui::InputLine>(ui::Rect(2, 1, 20, 2), 10));
        radio = &box->insert(std::make_unique<ui::RadioButtons>(ui::Rect(2, 3, 20, 6),
                                                                std::vector<std::string>{"~N~LQ", "~F~ett", "~M~ix"}));
        checks = &box->insert(std::make_unique<ui::CheckBoxes>(
            ui::Rect(2, 7, 20, 10), std::vector<std::string>{"~G~ross", "G~a~nz", "~E~rsetze"}));
        dialog = &app->desktop()->insert(std::move(box));
    }
    // The cells of a cluster row on the screen.
    std::string cells(int clusterTop, int item) { return row(1 + clusterTop + item).substr(2, 18); }
    void run() {
        script().key(term::kbAltX);
        app->run();
    }

    ui::Dialog* dialog = nullptr;
    ui::InputLine* line = nullptr;
    ui::RadioButtons* radio = nullptr;
    ui::CheckBoxes* checks = nullptr;
};

TEST_F(ClusterView, RowsShowIconsMarksAndTexts) {
    radio->setValue(1);
    checks->setValue(0b101);
    radio->focus();
    run();
    EXPECT_EQ(cells(3, 0), " ( ) NLQ          ");
    EXPECT_EQ(cells(3, 1), " (•) Fett         "_cp);
    EXPECT_EQ(cells(3, 2), " ( ) Mix          ");
    EXPECT_EQ(cells(7, 0), " [X] Gross        ");
    EXPECT_EQ(cells(7, 1), " [ ] Ganz         ");
    EXPECT_EQ(cells(7, 2), " [X] Ersetze      ");
    // The focused item of the focused cluster, hot keys, the others.
    EXPECT_EQ(attr(3, 5), dialogAttr(ui::dcClusterSelected));
    EXPECT_EQ(attr(3, 4), dialogAttr(ui::dcClusterNormal));
    EXPECT_EQ(attr(7, 4), dialogAttr(ui::dcClusterShortcut));
    EXPECT_EQ(attr(8, 4), dialogAttr(ui::dcClusterNormal));
    // The cursor stands on the mark of the focused item.
    EXPECT_EQ(terminal.cursor().x, 4);
    EXPECT_EQ(terminal.cursor().y, 5);
}

TEST_F(ClusterView, RadioArrowsChooseAndWrapRound) {
    struct Case {
        uint16_t start;
        uint16_t key;
        uint16_t want;
    };
    const Case cases[] = {
        {0, term::kbDown, 1}, {2, term::kbDown, 0},  {0, term::kbUp, 2},
        {1, term::kbUp, 0},   {1, term::kbRight, 2}, {0, term::kbLeft, 2},
    };
    for (const Case& c : cases) {
        radio->setValue(c.start);
        radio->focus();
        ui::Event e = ui::Event::key(c.key);
        radio->handleEvent(e);
        EXPECT_EQ(e.what, ui::evNothing);
        EXPECT_EQ(radio->value(), c.want) << "from " << c.start << " key " << std::hex << c.key;
        EXPECT_EQ(radio->focusedItem(), c.want);
    }
}

TEST_F(ClusterView, DisabledItemsAreSkippedAndGreyed) {
    radio->setItemEnabled(1, false);
    radio->focus();
    script().key(term::kbDown).call([&] { EXPECT_EQ(radio->value(), 2); });
    script().key(term::kbUp).call([&] { EXPECT_EQ(radio->value(), 0); });
    script().key(term::kbAltF).call([&] { EXPECT_EQ(radio->value(), 0); });  // its hot key is off
    run();
    EXPECT_EQ(attr(7, 5), dialogAttr(ui::dcClusterDisabled));
}

TEST_F(ClusterView, CheckBoxesToggleBySpaceHotKeyAndMouse) {
    checks->focus();
    script().key(term::kbSpace).call([&] { EXPECT_EQ(checks->value(), 0b001); });
    script().key(term::kbDown).key(term::kbSpace).call([&] { EXPECT_EQ(checks->value(), 0b011); });
    script().key(term::kbSpace).call([&] { EXPECT_EQ(checks->value(), 0b001); });
    script().typeText("e").call([&] { EXPECT_EQ(checks->value(), 0b101); });  // plain letter
    // A click anywhere on an item's row toggles it; the cursor follows.
    script().mouseClick(12, 8).call([&] {
        EXPECT_EQ(checks->value(), 0b100);
        EXPECT_EQ(checks->focusedItem(), 0);
    });
    run();
}

TEST_F(ClusterView, HotKeysFromAnotherControl) {
    line->focus();
    // A plain letter belongs to the focused input line; Alt + letter reaches the cluster.
    script().typeText("m").call([&] {
        EXPECT_EQ(line->text(), "m");
        EXPECT_EQ(radio->value(), 0);
    });
    script().key(term::kbAltM).call([&] {
        EXPECT_EQ(radio->value(), 2);
        EXPECT_TRUE(radio->getState(ui::sfFocused));
    });
    script().key(term::kbAltA).call([&] {
        EXPECT_EQ(checks->value(), 0b010);
        EXPECT_TRUE(checks->getState(ui::sfFocused));
    });
    run();
}

TEST_F(ClusterView, MouseChoosesTheItemWhereTheButtonGoesUp) {
    // Pressed on "NLQ", released on "Mix".
    script().mouseDrag(6, 4, 6, 6).call([&] {
        EXPECT_EQ(radio->value(), 2);
        EXPECT_TRUE(radio->getState(ui::sfFocused));
    });
    // Released outside the cluster: nothing chosen.
    script().mouseDrag(6, 4, 30, 4).call([&] { EXPECT_EQ(radio->value(), 2); });
    run();
}

TEST_F(ClusterView, ValuesAreOneWordEach) {
    radio->setValue(2);
    checks->setValue(0x8003);
    EXPECT_EQ(radio->value(), 2);
    EXPECT_EQ(checks->value(), 0x8003);  // bits without an item pass through
    // The radio cursor starts on the chosen item.
    EXPECT_EQ(radio->focusedItem(), 2);
}

}  // namespace
