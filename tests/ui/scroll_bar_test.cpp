// Scroll bar: thumb arithmetic first, then the view on the headless terminal.
#include "ui/scroll_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"
#include "ui/dialog.h"

namespace {

using namespace cp437::literals;

using ui::ScrollPart;
using ui::ScrollRange;

ScrollRange range(int value, int min, int max, int page = 5, int arrow = 1) {
    ScrollRange r;
    r.setParams(value, min, max, page, arrow);
    return r;
}

TEST(ScrollRangeTest, ValueIsKeptInsideTheRange) {
    EXPECT_EQ(range(-3, 0, 10).value(), 0);
    EXPECT_EQ(range(30, 0, 10).value(), 10);
    ScrollRange inverted = range(5, 8, 2);
    EXPECT_EQ(inverted.maxValue(), 8);
    EXPECT_EQ(inverted.value(), 8);
}

// A bar of 10 cells: arrows at 0 and 9, the thumb moves over cells 1 .. 8.
TEST(ScrollRangeTest, ThumbReachesBothEndsAndTheMiddle) {
    struct Case {
        int value, min, max, length, want;
    };
    const Case cases[] = {
        {0, 0, 14, 10, 1},   {14, 0, 14, 10, 8},  {7, 0, 14, 10, 5},
        {1, 1, 20, 28, 1},   {20, 1, 20, 28, 26},  // the mouse dialog's bar
        {5, 5, 5, 10, 1},                          // empty range
        {3, 0, 9, 3, 1},                           // only arrows and one cell
        {-5, -10, 0, 10, 5},                       // negative range
    };
    for (const Case& c : cases) {
        EXPECT_EQ(range(c.value, c.min, c.max).thumbPos(c.length), c.want)
            << c.value << " in " << c.min << ".." << c.max << " on " << c.length;
    }
}

TEST(ScrollRangeTest, DraggingTheThumbToACellPutsItThere) {
    // Whatever cell the thumb is dragged to, the value it gives draws the thumb there again.
    for (int length : {5, 10, 23}) {
        for (int max : {length, 3 * length, 1000}) {
            ScrollRange r = range(0, 0, max);
            for (int pos = 1; pos <= length - 2; ++pos) {
                r.setValue(r.valueAt(pos, length));
                EXPECT_EQ(r.thumbPos(length), pos) << "length " << length << " max " << max;
            }
            EXPECT_EQ(r.valueAt(0, length), 0);  // dragged over the arrows: clamped
            EXPECT_EQ(r.valueAt(length, length), max);
        }
    }
}

TEST(ScrollRangeTest, PartsAlongTheBarAndTheirSteps) {
    ScrollRange r = range(7, 0, 14, 4, 2);  // thumb at cell 5 of 10
    const ScrollPart want[] = {ScrollPart::ArrowBack,   ScrollPart::PageBack,    ScrollPart::PageBack,
                               ScrollPart::PageBack,    ScrollPart::PageBack,    ScrollPart::Thumb,
                               ScrollPart::PageForward, ScrollPart::PageForward, ScrollPart::PageForward,
                               ScrollPart::ArrowForward};
    for (int pos = 0; pos < 10; ++pos) EXPECT_EQ(r.partAt(pos, 10), want[pos]) << pos;
    EXPECT_EQ(r.partAt(-1, 10), ScrollPart::Outside);
    EXPECT_EQ(r.partAt(10, 10), ScrollPart::Outside);
    EXPECT_EQ(r.stepFor(ScrollPart::ArrowBack), 5);
    EXPECT_EQ(r.stepFor(ScrollPart::ArrowForward), 9);
    EXPECT_EQ(r.stepFor(ScrollPart::PageBack), 3);
    EXPECT_EQ(r.stepFor(ScrollPart::PageForward), 11);
    EXPECT_EQ(r.stepFor(ScrollPart::Thumb), 7);
}

// ---- the view ----

// Keeps the bars' broadcasts, as the owner of a bar sees them.
class RecordingDialog : public ui::Dialog {
public:
    RecordingDialog() : Dialog(ui::Rect(0, 0, 40, 14), "Bars") {}
    void handleEvent(ui::Event& e) override {
        if (e.what == ui::evBroadcast &&
            (e.message.command == ui::cmScrollBarChanged || e.message.command == ui::cmScrollBarClicked))
            seen.push_back({e.message.command, static_cast<ui::ScrollBar*>(e.message.info.view())->value()});
        Dialog::handleEvent(e);
    }
    struct Seen {
        uint16_t command;
        int value;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
};

// A vertical bar of 8 cells at dialog column 30 (screen column 30, rows 3 .. 10) and a
// horizontal one of 12 cells on dialog row 12 (screen row 13, columns 2 .. 13).
class ScrollBarView : public uitest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        auto box = std::make_unique<RecordingDialog>();
        vbar = &box->insert(std::make_unique<ui::ScrollBar>(ui::Rect(30, 2, 31, 10)));
        hbar = &box->insert(std::make_unique<ui::ScrollBar>(ui::Rect(2, 12, 14, 13)));
        dialog = &app->desktop()->insert(std::move(box));
        vbar->setParams(5, 0, 10, 3, 1);
        hbar->setParams(0, 0, 20, 5, 2);
        dialog->seen.clear();
    }
    std::string column(int x, int top, int n) {
        std::string s;
        for (int y = top; y < top + n; ++y) s.push_back(row(y)[static_cast<size_t>(x)]);
        return s;
    }

    RecordingDialog* dialog = nullptr;
    ui::ScrollBar* vbar = nullptr;
    ui::ScrollBar* hbar = nullptr;
};

TEST_F(ScrollBarView, DrawsArrowsPageAreaAndThumb) {
    runScript();
    // Value 5 of 0..10 on 8 cells: the thumb on cell 1 + (5 * 5 + 5) / 10 = 4.
    EXPECT_EQ(column(30, 3, 8), "▲▒▒▒■▒▒▼"_cp);
    EXPECT_EQ(row(13).substr(2, 12), "◄■▒▒▒▒▒▒▒▒▒►"_cp);
    const auto attrOf = [](uint8_t role) { return ui::defaultApplicationPalette[ui::dialogPalette[role - 1] - 1]; };
    EXPECT_EQ(attr(30, 3), attrOf(ui::dcScrollBarControls));
    EXPECT_EQ(attr(30, 4), attrOf(ui::dcScrollBarPage));
    EXPECT_EQ(attr(30, 7), attrOf(ui::dcScrollBarControls));
}

// A new value or range draws the bar when its thumb moves; one that leaves the thumb where it
// was draws nothing but is still told. Uncovered, the bar is drawn whatever its value did.
TEST_F(ScrollBarView, ANewValueDrawsTheBarWhereItsThumbMovesAndUncoveringAlways) {
    using Seen = RecordingDialog::Seen;
    const auto bar = [&] { return row(13).substr(2, 12); };
    const auto mark = [&] { app->screen().at(7, 13).ch = U'#'; };
    mark();
    // 12 cells, 0..20: the thumb moves over cells 1 .. 10, one cell per 20 / 9 values
    hbar->setValue(1);
    hbar->setRange(0, 21);
    EXPECT_EQ(bar(), "◄■▒▒▒#▒▒▒▒▒►"_cp) << "the thumb stayed on cell 1";
    EXPECT_EQ(dialog->seen, (std::vector<Seen>{{ui::cmScrollBarChanged, 1}}));
    hbar->setValue(20);
    EXPECT_EQ(bar(), "◄▒▒▒▒▒▒▒▒▒■►"_cp);
    mark();
    ui::Dialog& over = app->desktop()->insert(std::make_unique<ui::Dialog>(ui::Rect(0, 10, 20, 14), "Over"));
    app->desktop()->destroy(&over);
    EXPECT_EQ(bar(), "◄▒▒▒▒▒▒▒▒▒■►"_cp);
}

TEST_F(ScrollBarView, ClicksStepAndTellTheOwner) {
    using Seen = RecordingDialog::Seen;
    script().mouseClick(30, 10).call([&] {  // down arrow
        EXPECT_EQ(vbar->value(), 6);
        EXPECT_EQ(dialog->seen, (std::vector<Seen>{{ui::cmScrollBarClicked, 5}, {ui::cmScrollBarChanged, 6}}));
        dialog->seen.clear();
    });
    script().mouseClick(30, 4).call([&] { EXPECT_EQ(vbar->value(), 3); });  // page above the thumb
    script().mouseClick(30, 3).mouseClick(30, 3).mouseClick(30, 3).mouseClick(30, 3).call([&] {
        EXPECT_EQ(vbar->value(), 0);  // stops at the minimum ...
        // ... and says nothing when the value did not change.
        EXPECT_EQ(dialog->seen.back(), (Seen{ui::cmScrollBarClicked, 0}));
        EXPECT_EQ(dialog->seen.size(), 9u);  // page: 2, arrow: 3 x 2 + 1
    });
    runScript();
}

TEST_F(ScrollBarView, HeldArrowRepeatsAndHeldPageStopsAtThePointer) {
    script().mouseDown(13, 13).mouseAuto(13, 13).mouseAuto(13, 13).mouseUp(13, 13).call([&] {
        EXPECT_EQ(hbar->value(), 6);  // three steps of 2
    });
    // Held on the page area near the right end: pages until the thumb is under the pointer.
    script().mouseDown(12, 13);
    for (int i = 0; i < 6; ++i) script().mouseAuto(12, 13);
    script().mouseUp(12, 13).call([&] {
        EXPECT_EQ(hbar->range().thumbPos(12), 10);
        EXPECT_EQ(hbar->value(), 20);
    });
    runScript();
}

TEST_F(ScrollBarView, DraggingTheThumb) {
    script().mouseDrag(30, 7, 30, 9).call([&] { EXPECT_EQ(vbar->value(), 10); });
    script().mouseDrag(30, 9, 30, 0).call([&] { EXPECT_EQ(vbar->value(), 0); });  // past the top
    runScript();
}

TEST_F(ScrollBarView, KeysOnlyWhenFocusedOrHandedOver) {
    ui::Event e = ui::Event::key(term::kbDown);
    vbar->handleEvent(e);
    EXPECT_EQ(vbar->value(), 5);  // neither focused nor taking keys
    vbar->handlesKeyboard = true;
    struct Case {
        ui::ScrollBar* bar;
        uint16_t key;
        int want;
    };
    hbar->setOptions(ui::ofSelectable, true);
    hbar->focus();
    const Case cases[] = {
        {vbar, term::kbDown, 6},  {vbar, term::kbPgDn, 9},      {vbar, term::kbPgDn, 10},
        {vbar, term::kbUp, 9},    {vbar, term::kbCtrlPgUp, 0},  {vbar, term::kbCtrlPgDn, 10},
        {hbar, term::kbRight, 2}, {hbar, term::kbCtrlRight, 7}, {hbar, term::kbEnd, 20},
        {hbar, term::kbLeft, 18}, {hbar, term::kbHome, 0},
    };
    for (const Case& c : cases) {
        ui::Event k = ui::Event::key(c.key);
        c.bar->handleEvent(k);
        EXPECT_EQ(k.what, ui::evNothing);
        EXPECT_EQ(c.bar->value(), c.want) << std::hex << c.key;
    }
    // Keys of the other direction are left alone.
    ui::Event up = ui::Event::key(term::kbUp);
    hbar->handleEvent(up);
    EXPECT_EQ(up.what, ui::evKeyDown);
}

}  // namespace
