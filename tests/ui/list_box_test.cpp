// List viewer and list box: focus arithmetic first, then the views on the headless terminal.
#include "ui/list_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"
#include "ui/dialog.h"
#include "ui/list_viewer.h"
#include "ui/palette.h"
#include "ui/scroll_bar.h"

namespace {

using namespace cp437::literals;

using ui::ListFocus;

// Checks list focus and scrolling, first as bare arithmetic on ListFocus and then through real
// list boxes. The arithmetic cases set a range and a focus, take a step and compare the focused
// item and the first item shown. The view tests share a dialog with two lists, queue keys and
// mouse input in a script, and check the state between inputs in call(). The queued input is
// played by runScript(), so checks of the end state come after it.
struct FocusCase {
    const char* name;
    int range;
    int rows;
    int columns;
    // Focusing this item also sets the window the step starts from: item 9 of 10 in three rows
    // puts the top at 7.
    int startFocus;
    std::function<void(ListFocus&)> step;
    int wantFocus;
    int wantTop;
};

TEST(ListFocusTest, KeyStepsFocusAndScroll) {
    // The window moves just far enough to show the focus. Page down from 0 in three rows gives
    // focus 3 and top 3 - 3 + 1 = 1. With two columns of three, going right from 4 gives 7,
    // outside items 0 to 5, so the top moves one column to 3.
    const FocusCase cases[] = {
        {"down scrolls one row at the bottom", 10, 3, 1, 2, [](ListFocus& f) { f.down(); }, 3, 1},
        {"down stops at the last item", 10, 3, 1, 9, [](ListFocus& f) { f.down(); }, 9, 7},
        {"up stops at the first item", 10, 3, 1, 0, [](ListFocus& f) { f.up(); }, 0, 0},
        {"page down moves a screenful", 10, 3, 1, 0, [](ListFocus& f) { f.pageDown(); }, 3, 1},
        {"page down clamps to the end", 10, 3, 1, 8, [](ListFocus& f) { f.pageDown(); }, 9, 7},
        {"page up clamps to the start", 10, 3, 1, 4, [](ListFocus& f) { f.pageUp(); }, 1, 1},
        {"end focuses the last item", 10, 3, 1, 0, [](ListFocus& f) { f.last(); }, 9, 7},
        {"home focuses the first item", 10, 3, 1, 9, [](ListFocus& f) { f.first(); }, 0, 0},
        {"fewer items than rows never scroll", 2, 5, 1, 0, [](ListFocus& f) { f.last(); }, 1, 0},
        // Two columns of three rows: the window moves by whole columns.
        {"right moves one column", 10, 3, 2, 1, [](ListFocus& f) { f.columnRight(); }, 4, 0},
        {"right past the window scrolls a column", 10, 3, 2, 4, [](ListFocus& f) { f.columnRight(); }, 7, 3},
        {"end in columns shows the last column", 10, 3, 2, 0, [](ListFocus& f) { f.last(); }, 9, 6},
        {"left from the first column stops at 0", 10, 3, 2, 1, [](ListFocus& f) { f.columnLeft(); }, 0, 0},
    };
    for (const FocusCase& c : cases) {
        ListFocus f(c.rows, c.columns);
        // The range comes before the focus, because the focus is kept inside it.
        f.setRange(c.range);
        f.focusItem(c.startFocus);
        c.step(f);
        EXPECT_EQ(f.focused(), c.wantFocus) << c.name;
        EXPECT_EQ(f.topItem(), c.wantTop) << c.name;
        EXPECT_TRUE(f.isVisible(f.focused())) << c.name;
    }
}

// With four rows the last top is the range less 4: 16 for twenty items, 2 for six. An empty range
// leaves both values at 0, although there is no item 0 then.
TEST(ListFocusTest, ShrinkingTheRangeKeepsFocusAndWindowInside) {
    ListFocus f(4, 1);
    f.setRange(20);
    f.last();
    ASSERT_EQ(f.topItem(), 16);
    f.setRange(6);
    EXPECT_EQ(f.focused(), 5);
    EXPECT_EQ(f.topItem(), 2);
    f.setRange(0);
    EXPECT_EQ(f.focused(), 0);
    EXPECT_EQ(f.topItem(), 0);
    f.down();  // an empty list ignores keys
    EXPECT_EQ(f.focused(), 0);
}

// One column of three rows stops at 10 - 3 = 7. With two columns the top is a multiple of 3: 5
// goes down to 3, and 50 ends at 6, where the window shows the columns starting at 6 and 9.
TEST(ListFocusTest, TopItemIsClampedAndAlignedToColumns) {
    ListFocus one(3, 1);
    one.setRange(10);
    one.setTopItem(50);
    EXPECT_EQ(one.topItem(), 7);
    ListFocus two(3, 2);
    two.setRange(10);
    two.setTopItem(5);
    EXPECT_EQ(two.topItem(), 3);
    two.setTopItem(50);
    EXPECT_EQ(two.topItem(), 6);
}

// ---- the views ----

uint8_t dialogAttr(uint8_t role) { return ui::defaultApplicationPalette[ui::dialogPalette[role - 1] - 1]; }

// Records the focused index of a list at the moment it announces a choice. The cast relies on the
// sender of that broadcast being a ListViewer.
class ChoosingDialog : public ui::Dialog {
public:
    ChoosingDialog() : Dialog(ui::Rect(0, 0, 40, 16), "Lists") {}
    void handleEvent(ui::Event& e) override {
        if (e.what == ui::evBroadcast && e.message.command == ui::cmListItemSelected)
            chosen.push_back(static_cast<ui::ListViewer*>(e.message.info.view())->focused());
        Dialog::handleEvent(e);
    }
    std::vector<int> chosen;
};

std::vector<std::string> names(const char* prefix, int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(prefix + std::to_string(i));
    return v;
}

// A list of four rows at dialog (2, 2) .. (20, 6) (screen rows 3 .. 6) with its scroll bar in
// column 20, and a two-column list of three rows at (2, 8) .. (22, 11) (screen rows 9 .. 11).
class ListBoxView : public uitest::AppFixture {
protected:
    // The bar is made first because the list takes its pointer, and moving the unique_ptr into the
    // dialog leaves the bar at the same address. The children go in before the dialog is moved to
    // the desktop, since box is empty afterwards.
    void SetUp() override {
        AppFixture::SetUp();
        auto box = std::make_unique<ChoosingDialog>();
        auto scrollBar = std::make_unique<ui::ScrollBar>(ui::Rect(20, 2, 21, 6));
        list = &box->insert(std::make_unique<ui::ListBox>(ui::Rect(2, 2, 20, 6), 1, scrollBar.get()));
        bar = &box->insert(std::move(scrollBar));
        wide = &box->insert(std::make_unique<ui::ListBox>(ui::Rect(2, 8, 22, 11), 2, nullptr));
        dialog = &app->desktop()->insert(std::move(box));
        list->newList(names("item", 10));
        wide->newList(names("w", 8));
        list->focus();
    }
    // The defaults cover the inside of the first list, screen columns 2 to 19. Each cell is one
    // byte, so substr counts columns.
    std::string cells(int y, int x = 2, int n = 18) {
        return row(y).substr(static_cast<size_t>(x), static_cast<size_t>(n));
    }

    // These only observe: the dialog owns the bar and both lists.
    ChoosingDialog* dialog = nullptr;
    ui::ScrollBar* bar = nullptr;
    ui::ListBox* list = nullptr;
    ui::ListBox* wide = nullptr;
};

TEST_F(ListBoxView, KeysMoveTheFocusScrollAndCarryTheBar) {
    // Five steps reach item 5, and four rows put the top at 5 - 4 + 1 = 2. The bar follows the
    // focused item, not the top one.
    script().keys({term::kbDown, term::kbDown, term::kbDown, term::kbDown, term::kbDown}).call([&] {
        EXPECT_EQ(list->focused(), 5);
        EXPECT_EQ(list->topItem(), 2);
        EXPECT_EQ(cells(3), " item2            ");
        EXPECT_EQ(cells(6), " item5            ");
        EXPECT_EQ(attr(2, 6), dialogAttr(ui::dcListFocused));
        EXPECT_EQ(attr(2, 5), dialogAttr(ui::dcListNormal));
        EXPECT_EQ(bar->value(), 5);
        EXPECT_EQ(terminal.cursor().x, 3);
        EXPECT_EQ(terminal.cursor().y, 6);
    });
    script().key(term::kbEnd).call([&] {
        EXPECT_EQ(cells(6), " item9            ");
        EXPECT_EQ(bar->value(), 9);
    });
    // A page is four rows here: 9 - 4 = 5.
    script().key(term::kbPgUp).call([&] { EXPECT_EQ(list->focused(), 5); });
    script().key(term::kbHome).call([&] {
        EXPECT_EQ(cells(3), " item0            ");
        EXPECT_EQ(bar->value(), 0);
    });
    runScript();
}

// A list that notes every focus change it is told of.
class WatchingList : public ui::ListBox {
public:
    using ListBox::ListBox;
    // The base class runs first, so what is noted is the focus after any clamping, not the item
    // asked for.
    void focusItem(int item) override {
        ListBox::focusItem(item);
        told.push_back(focused());
    }
    std::vector<int> told;
};

TEST_F(ListBoxView, EveryFocusMoveGoesThroughFocusItem) {
    auto* watched = &dialog->insert(std::make_unique<WatchingList>(ui::Rect(24, 2, 36, 6), 2, nullptr));
    watched->newList(names("x", 12));
    watched->focus();
    // Drops whatever filling and focusing the list noted, so that only the six keys below count.
    watched->told.clear();
    // Four rows in two columns: Right steps a whole column, PgDn a window of eight.
    script().keys({term::kbDown, term::kbRight, term::kbEnd, term::kbHome, term::kbPgDn, term::kbUp});
    runScript();
    // Down 1, Right 1 + 4 = 5, End 11, Home 0, PgDn 0 + 8 = 8, Up 7.
    EXPECT_EQ(watched->told, (std::vector<int>{1, 5, 11, 0, 8, 7}));
}

TEST_F(ListBoxView, TheScrollBarMovesTheFocusAndFocusesTheList) {
    // The focus starts on the other list, so the check below proves that the click on the bar
    // moved it.
    wide->focus();
    script().mouseClick(20, 6).call([&] {  // the bar's down arrow
        EXPECT_EQ(list->focused(), 1);
        EXPECT_TRUE(list->getState(ui::sfFocused));
    });
    // The arrows take screen rows 3 and 6, which leaves rows 4 and 5 for the thumb. Its last cell
    // stands for the last item, 9.
    script().mouseDrag(20, 4, 20, 5).call([&] {  // thumb to the last cell
        EXPECT_EQ(list->focused(), 9);
        EXPECT_EQ(list->topItem(), 6);
    });
    runScript();
}

// Three items a notch, for the list under the pointer (or its scroll bar), within the list.
TEST_F(ListBoxView, TheWheelMovesTheListUnderThePointerThreeItemsANotch) {
    // Two notches go from 0 to 6, and the top follows to 6 - 4 + 1 = 3.
    script().mouseWheel(5, 4, 2).call([&] {
        EXPECT_EQ(list->focused(), 6);
        EXPECT_EQ(list->topItem(), 3);
        EXPECT_EQ(cells(3), " item3            ");
        EXPECT_EQ(bar->value(), 6);
    });
    script().mouseWheel(5, 4, -1).call([&] { EXPECT_EQ(list->focused(), 3); });
    script().mouseWheel(20, 4, 1).call([&] { EXPECT_EQ(list->focused(), 6); });  // over its bar
    // Fifteen items down from 6 stops at 9; the 27 up in the next step stop at 0.
    script().mouseWheel(5, 4, 5).call([&] { EXPECT_EQ(list->focused(), 9); });
    script().mouseWheel(5, 4, -9).call([&] { EXPECT_EQ(list->focused(), 0); });
    script().mouseWheel(5, 10, 1).call([&] {  // the other list, not the focused one
        EXPECT_EQ(wide->focused(), 3);
        EXPECT_EQ(list->focused(), 0);
    });
    runScript();
}

TEST_F(ListBoxView, DoubleClickEnterAndSpaceChoose) {
    // Screen row 5 is the third row of the list, so item 2.
    script().mouseClick(5, 5).call([&] {
        EXPECT_EQ(list->focused(), 2);
        EXPECT_TRUE(dialog->chosen.empty());  // a single click only focuses
    });
    script().mouseDoubleClick(5, 4).call([&] { EXPECT_EQ(dialog->chosen, std::vector<int>{1}); });
    script().key(term::kbDown).key(term::kbEnter).key(term::kbSpace);
    runScript();
    // The double click gave 1; after Down, Enter and Space each choose item 2.
    EXPECT_EQ(dialog->chosen, (std::vector<int>{1, 2, 2}));
}

TEST_F(ListBoxView, ColumnsWithADividerAndSideSteps) {
    wide->focus();
    // Twenty cells in two columns of ten: text in 0 .. 8, the divider in 9, then the second.
    script().call([&] {
        // Items run down the columns, so w3 stands beside w0 and not below w2.
        EXPECT_EQ(cells(9, 2, 20), " w0      │ w3       "_cp);
        EXPECT_EQ(cells(11, 2, 20), " w2      │ w5       "_cp);
        EXPECT_EQ(attr(11, 9), dialogAttr(ui::dcListDivider));
    });
    script().key(term::kbRight).call([&] { EXPECT_EQ(wide->focused(), 3); });
    script().key(term::kbRight).key(term::kbRight).call([&] {
        // Past the window: it moves by a whole column.
        EXPECT_EQ(wide->focused(), 7);
        // From 3 the two steps give 6 and then 9, cut to the last item, 7. The window 3 to 8 has
        // no item 8, so the last cell of its second column is blank.
        EXPECT_EQ(wide->topItem(), 3);
        EXPECT_EQ(cells(9, 2, 20), " w3      │ w6       "_cp);
        EXPECT_EQ(cells(11, 2, 20), " w5      │          "_cp);
    });
    runScript();
}

// The focused item keeps a colour of its own when the keyboard is elsewhere, so the user can still
// see which item is current.
TEST_F(ListBoxView, WithoutFocusTheFocusedItemShowsSelected) {
    list->focusItem(1);
    wide->focus();
    runScript();
    EXPECT_EQ(attr(2, 4), dialogAttr(ui::dcListSelected));
    EXPECT_EQ(attr(2, 3), dialogAttr(ui::dcListNormal));
}

TEST_F(ListBoxView, FocusingAnIndexScrollsToItAndAnEmptyListChoosesNothing) {
    list->focusItem(7);
    EXPECT_EQ(list->focused(), 7);
    EXPECT_EQ(list->topItem(), 4);

    // The focus falls back to 0 with nothing there to choose, so Enter must not announce a choice
    // and Down must not move.
    list->newList({});
    EXPECT_EQ(list->focused(), 0);
    script().key(term::kbEnter).key(term::kbDown).call([&] {
        EXPECT_EQ(cells(3), std::string(18, ' '));
        EXPECT_EQ(bar->value(), 0);
    });
    runScript();
    EXPECT_TRUE(dialog->chosen.empty());
}

}  // namespace
