// The list block: label, one-column list and scroll bar; choosing sends the focused text.
#include "dialogs/labeled_list.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/dialog_commands.h"
#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"

namespace dialogs {
namespace {

using namespace cp437::literals;

// Keeps the texts of the choose broadcasts that reach it.
class RecordingDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
    // The base class handles the event first, so only a broadcast that is still uncleared
    // afterwards is recorded. Clearing it then marks the choice as taken.
    void handleEvent(ui::Event& e) override {
        ui::Dialog::handleEvent(e);
        if (e.what == ui::evBroadcast && e.message.command == cmFileChosen) {
            chosen.push_back(e.message.info.text());
            clearEvent(e);
        }
    }
    // Holds strings of its own in order of arrival, so a later change of the list does not alter
    // what was recorded.
    std::vector<std::string> chosen;
};

// Nine items for seven visible rows, so the last two start out of view. The tests rely on the
// positions: 2 is KIRSCHE, 3 PFLAUME, 5 RENEKLODE, 8 ZWETSCHGE.
const std::vector<std::string> fruit{"APFEL",     "BIRNE",  "KIRSCHE", "PFLAUME",  "QUITTE",
                                     "RENEKLODE", "TRAUBE", "ZITRONE", "ZWETSCHGE"};

// A list "~L~iste:" at (3, 2, 20, 10) in a box on the desktop: label on row 2,
// seven items on rows 3-9 in columns 3-18, the scroll bar in column 19.
class LabeledListTest : public dialogstest::DialogFixture {
protected:
    // Each test calls this first, since the commands differ from test to test and both pointers
    // are null until then. A newListCommand of 0 means the list takes no replacement items.
    void make(uint16_t chooseCommand, uint16_t newListCommand) {
        auto box = std::make_unique<RecordingDialog>(ui::Rect(0, 0, 40, 14), "Box");
        list = &box->insert(
            std::make_unique<LabeledList>(ui::Rect(3, 2, 20, 10), "~L~iste:", fruit, chooseCommand, newListCommand));
        box->insert(std::make_unique<ui::Button>(ui::Rect(24, 8, 34, 10), "~O~K", ui::cmOK, ui::bfDefault));
        // Moving the unique_ptr hands over ownership but leaves the dialog object where it is, so
        // the list pointer taken above stays valid.
        dialog = &desktop().insert(std::move(box));
    }
    // Returns the command that ended the dialog, so every script has to finish with a key that
    // closes it.
    uint16_t run() { return desktop().execView(dialog); }
    uint16_t lastFocused() const { return list->listBox().lastFocused(); }

    RecordingDialog* dialog = nullptr;
    LabeledList* list = nullptr;
};

TEST_F(LabeledListTest, LabelOnTopListBelowScrollBarInTheLastColumn) {
    make(ui::cmOK, 0);
    EXPECT_EQ(list->label().getBounds(), ui::Rect(0, 0, 17, 1));
    // Right and bottom edges are exclusive: the block is 20 - 3 = 17 wide and 10 - 2 = 8 high. The
    // label takes row 0, and rows 1 to 7 are split into 16 columns of list and one of scroll bar.
    EXPECT_EQ(list->listBox().getBounds(), ui::Rect(0, 1, 16, 8));
    EXPECT_EQ(list->scrollBar().getBounds(), ui::Rect(16, 1, 17, 8));
    EXPECT_EQ(list->listBox().numCols(), 1);
    EXPECT_EQ(list->label().link, &list->listBox());
    EXPECT_TRUE(list->options() & ui::ofFirstClick);
    script()
        .call([&] {
            EXPECT_EQ(textAt(*dialog, 3, 2, 7), " Liste:");
            EXPECT_EQ(textAt(*dialog, 3, 3, 7), " APFEL ");
            // Row 3 shows item 0, so row 9 shows item 6, the last one that fits.
            EXPECT_EQ(textAt(*dialog, 3, 9, 8), " TRAUBE ");
            EXPECT_EQ(textAt(*dialog, 19, 3, 1), "▲"_cp);
            EXPECT_EQ(textAt(*dialog, 19, 9, 1), "▼"_cp);
        })
        .key(term::kbEsc);
    run();
}

// With ui::cmOK as choose command, Enter in the list ends the dialog itself, and the caller reads
// the choice from the list afterwards.
TEST_F(LabeledListTest, EnterWithOkChoosesTheFocusedItem) {
    make(ui::cmOK, 0);
    script().keys({term::kbDown, term::kbDown}).key(term::kbEnter);
    EXPECT_EQ(run(), ui::cmOK);
    EXPECT_EQ(lastFocused(), 2);
    EXPECT_EQ(list->listBox().focusedText(), "KIRSCHE");
}

// End goes to item 8 and Up to item 7. The second choice arrives only because a broadcast, unlike
// cmOK, leaves the dialog open, so Esc is what ends it.
TEST_F(LabeledListTest, OtherChooseCommandsAreBroadcastWithTheText) {
    make(cmFileChosen, 0);
    script()
        .key(term::kbEnd)
        .key(term::kbEnter)
        .key(term::kbUp)
        .key(term::kbEnter)
        .call([&] {
            EXPECT_EQ(dialog->chosen, (std::vector<std::string>{"ZWETSCHGE", "ZITRONE"}));
        })
        .key(term::kbEsc);
    EXPECT_EQ(run(), ui::cmCancel);
}

// Tab moves the focus from the list to the button, so Enter presses OK and no text is broadcast.
TEST_F(LabeledListTest, EnterOnAnotherControlChoosesNothing) {
    make(cmFileChosen, 0);
    script().key(term::kbTab).key(term::kbEnter);
    EXPECT_EQ(run(), ui::cmOK);
    EXPECT_TRUE(dialog->chosen.empty());
}

TEST_F(LabeledListTest, DoubleClickChoosesTheItemUnderTheMouse) {
    make(cmFileChosen, 0);
    // The steps are added from inside a running step, when the dialog is already being executed.
    // The inner callback may run after this one has returned, so it uses members only and not the
    // local point.
    script().call([&] {
        const ui::Point p = screenPoint(*dialog, 6, 5);  // third row of the list: KIRSCHE
        script()
            .mouseDoubleClick(p.x, p.y)
            .call([&] {
                EXPECT_EQ(dialog->chosen, std::vector<std::string>{"KIRSCHE"});
                EXPECT_EQ(lastFocused(), 2);
            })
            .key(term::kbEsc);
    });
    run();
}

TEST_F(LabeledListTest, NewListBroadcastReplacesTheItemsAndFocusesTheFirst) {
    make(cmFileChosen, cmNewList);
    std::vector<std::string> fresh{"EINS", "ZWEI"};
    // Starts away from item 0, otherwise the return to the first item would go unnoticed.
    list->listBox().focusItem(5);
    EXPECT_EQ(list->listBox().focusedText(), "RENEKLODE");
    ui::Event e = ui::Event::broadcast(cmNewList, &fresh);
    dialog->handleEvent(e);
    // A cleared event shows that the list recognised the command and took the new items.
    EXPECT_EQ(e.what, ui::evNothing);
    EXPECT_EQ(list->items(), fresh);
    EXPECT_EQ(lastFocused(), 0);
    EXPECT_EQ(list->listBox().focusedText(), "EINS");
}

TEST_F(LabeledListTest, WithoutNewListCommandTheBroadcastIsIgnored) {
    make(ui::cmOK, 0);
    std::vector<std::string> fresh{"EINS"};
    ui::Event e = ui::Event::broadcast(cmNewList, &fresh);
    dialog->handleEvent(e);
    EXPECT_EQ(list->items(), fruit);
}

// Three times Down focuses item 3. After the list is emptied, its range is 0, yet the remembered
// index and text remain, so Enter still sends PFLAUME.
TEST_F(LabeledListTest, AnEmptyListKeepsTheItemFocusedLastForEnter) {
    make(cmFileChosen, cmNewList);
    std::vector<std::string> none;
    script()
        .keys({term::kbDown, term::kbDown, term::kbDown})
        .call([&] {
            ui::Event e = ui::Event::broadcast(cmNewList, &none);
            dialog->handleEvent(e);
            EXPECT_EQ(list->listBox().range(), 0);
        })
        .key(term::kbEnter)
        .call([&] {
            EXPECT_EQ(dialog->chosen, std::vector<std::string>{"PFLAUME"});
            EXPECT_EQ(lastFocused(), 3);
        })
        .key(term::kbEsc);
    run();
}

TEST_F(LabeledListTest, ScrollBarMovesTheRememberedItem) {
    make(ui::cmOK, 0);
    script().call([&] {
        // The bar's bottom cell is its down arrow; one click there moves the focus one item, from
        // 0 to 1.
        const ui::Point arrowDown = screenPoint(*dialog, 19, 9);
        script()
            .mouseClick(arrowDown.x, arrowDown.y)
            .call([&] {
                EXPECT_EQ(lastFocused(), 1);
                EXPECT_EQ(list->listBox().focusedText(), "BIRNE");
            })
            .key(term::kbEsc);
    });
    run();
}

}  // namespace
}  // namespace dialogs
