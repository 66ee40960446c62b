// The text field block: label above its line, one unit for focus, clicks and data.
#include "dialogs/input_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "dialog_fixture.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/dialog.h"
#include "ui/input_line.h"
#include "ui/label.h"

namespace dialogs {
namespace {

// Two fields and OK in a box at the desktop's top-left corner:
//   rows 2-3 "~N~ame:" (max 5, 18 wide), rows 5-6 "~S~tadt" (max 8, 18 wide).
class InputFieldTest : public dialogstest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        auto box = std::make_unique<ui::Dialog>(ui::Rect(0, 0, 40, 12), "Box");
        name = &box->insert(std::make_unique<InputField>(ui::Rect(2, 2, 20, 4), 5, "~N~ame:"));
        city = &box->insert(std::make_unique<InputField>(ui::Rect(2, 5, 20, 7), 8, "~S~tadt"));
        box->insert(std::make_unique<ui::Button>(ui::Rect(24, 8, 34, 10), "~O~K", ui::cmOK, ui::bfDefault));
        dialog = &desktop().insert(std::move(box));  // on the desktop already, so screen positions hold
    }
    uint16_t run() { return desktop().execView(dialog); }

    ui::Dialog* dialog = nullptr;
    InputField* name = nullptr;
    InputField* city = nullptr;
};

TEST_F(InputFieldTest, LabelRowAboveAFullWidthLine) {
    EXPECT_EQ(name->label().getBounds(), ui::Rect(0, 0, 18, 1));
    EXPECT_EQ(name->inputLine().getBounds(), ui::Rect(0, 1, 18, 2));
    EXPECT_EQ(name->inputLine().columns(), 16);
    EXPECT_TRUE(name->options() & ui::ofSelectable);
    EXPECT_TRUE(name->options() & ui::ofFirstClick);
    EXPECT_EQ(name->label().link, &name->inputLine());
    script()
        .call([&] {
            EXPECT_EQ(textAt(*dialog, 2, 2, 8), " Name:  ");
            EXPECT_EQ(textAt(*dialog, 2, 5, 8), " Stadt  ");
        })
        .key(term::kbEsc);
    run();
}

TEST_F(InputFieldTest, TakesExactlyItsMaximumAndKeysStayInTheFocusedField) {
    script()
        .typeText("abcdefg")
        .key(term::kbTab)
        .typeText("xy0123456789")
        .call([&] {
            EXPECT_EQ(name->text(), "abcde");
            EXPECT_EQ(city->text(), "xy012345");
        })
        .key(term::kbEnter);
    EXPECT_EQ(run(), ui::cmOK);

    // The field's text is exactly its line's, both ways.
    EXPECT_EQ(name->inputLine().text(), "abcde");
    city->setText("qr");
    EXPECT_EQ(city->inputLine().text(), "qr");
}

TEST_F(InputFieldTest, HotKeyOfAnotherFieldsLabelMovesTheFocusThere) {
    script()
        .key(term::kbAltS)
        .call([&] { EXPECT_EQ(dialog->current(), city); })
        .typeText("k")
        .key(term::kbAltN)
        .typeText("m")
        .call([&] {
            EXPECT_EQ(city->text(), "k");
            EXPECT_EQ(name->text(), "m");
        })
        .key(term::kbEsc);
    run();
}

TEST_F(InputFieldTest, FirstClickFocusesTheFieldAndPlacesTheCursor) {
    city->setText("abcdef");
    ASSERT_EQ(dialog->current(), name);
    // Column 1 of the line is the first character: a click on column 4 stands before "d".
    const ui::Point p = screenPoint(*city, 4, 1);
    script()
        .mouseClick(p.x, p.y)
        .call([&] {
            EXPECT_EQ(dialog->current(), city);
            EXPECT_EQ(city->inputLine().editState().cursor(), 3);
        })
        .typeText("X")
        .call([&] { EXPECT_EQ(city->text(), "abcXdef"); })
        .key(term::kbEsc);
    run();
}

TEST_F(InputFieldTest, ClickOnTheLabelFocusesTheLine) {
    const ui::Point p = screenPoint(*city, 3, 0);
    script()
        .mouseClick(p.x, p.y)
        .call([&] {
            EXPECT_EQ(dialog->current(), city);
            EXPECT_TRUE(city->inputLine().getState(ui::sfFocused));
        })
        .key(term::kbEsc);
    run();
}

}  // namespace
}  // namespace dialogs
