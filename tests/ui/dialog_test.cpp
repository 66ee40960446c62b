// Dialogs run modally: focus and Tab order, Enter and Esc, button and label hot keys.
#include "ui/dialog.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/label.h"

using namespace ui;

namespace {

using namespace cp437::literals;

// A selectable field that takes typed letters, as an input line does.
class Field : public View {
public:
    explicit Field(const Rect& r) : View(r) { setOptions(ofSelectable | ofFirstClick, true); }
    void handleEvent(Event& e) override {
        View::handleEvent(e);
        if (e.what == evKeyDown && e.keyDown.charCode >= 'a' && e.keyDown.charCode <= 'z') {
            typed.push_back(static_cast<char>(e.keyDown.charCode));
            clearEvent(e);
        }
    }
    std::string typed;
};

// The box of two fields and two buttons the tests run:
//   row 2: label "~N~ame:" for nameField     row 4: label "~C~ity:" for cityField
//   row 7: "~O~K" (default) at 3-12, "~A~bbruch" at 14-23
class DialogTest : public uitest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        owned = makeBox();
    }
    // A new box; the fixture's pointers then name its views.
    std::unique_ptr<Dialog> makeBox() {
        auto box = std::make_unique<Dialog>(Rect(10, 3, 40, 13), "Box");
        dialog = box.get();
        auto nameField = std::make_unique<Field>(Rect(2, 3, 20, 4));
        auto cityField = std::make_unique<Field>(Rect(2, 5, 20, 6));
        dialog->insert(std::make_unique<Label>(Rect(2, 2, 20, 3), "~N~ame:", nameField.get()));
        name = &dialog->insert(std::move(nameField));
        dialog->insert(std::make_unique<Label>(Rect(2, 4, 20, 5), "~C~ity:", cityField.get()));
        city = &dialog->insert(std::move(cityField));
        ok = &dialog->insert(std::make_unique<Button>(Rect(3, 7, 13, 9), "~O~K", cmOK, bfDefault));
        cancel = &dialog->insert(std::make_unique<Button>(Rect(14, 7, 24, 9), "~A~bbruch", cmCancel, bfNormal));
        return box;
    }
    // Put on the desktop for its first run, and kept there for the test to read.
    uint16_t runDialog() {
        if (owned) app->desktop()->insert(std::move(owned));
        return app->desktop()->execView(dialog);
    }

    std::unique_ptr<Dialog> owned;
    Dialog* dialog = nullptr;
    Field* name = nullptr;
    Field* city = nullptr;
    Button* ok = nullptr;
    Button* cancel = nullptr;
};

}  // namespace

TEST_F(DialogTest, FirstInsertedControlHasTheFocusAndTabWalksInsertionOrder) {
    EXPECT_EQ(dialog->current(), name);
    struct Step {
        uint16_t key;
        View* focused;
    } steps[] = {
        {term::kbTab, city}, {term::kbTab, ok},          {term::kbTab, cancel},
        {term::kbTab, name}, {term::kbShiftTab, cancel}, {term::kbShiftTab, ok},
    };
    for (const auto& s : steps)
        script().key(s.key).call([&, s] {
            EXPECT_EQ(dialog->current(), s.focused);
            EXPECT_TRUE(s.focused->getState(sfFocused));
        });
    script().key(term::kbEsc);
    EXPECT_EQ(runDialog(), cmCancel);
}

TEST_F(DialogTest, DisabledControlIsSkippedByTab) {
    city->setState(sfDisabled, true);
    script().key(term::kbTab).call([&] { EXPECT_EQ(dialog->current(), ok); }).key(term::kbEsc);
    runDialog();
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
    script().key(term::kbEnter);
    EXPECT_EQ(runDialog(), cmOK);

    script()
        .keys({term::kbTab, term::kbTab, term::kbTab})
        .call([&] {
            EXPECT_EQ(dialog->current(), cancel);
            EXPECT_FALSE(ok->isDefault());
            EXPECT_TRUE(cancel->isDefault());
            EXPECT_EQ(attr(10 + 14, 1 + 3 + 7), 0x4E);  // the focused button is drawn selected
        })
        .key(term::kbEnter);
    EXPECT_EQ(runDialog(), cmCancel);

    // leaving the other button gives the default back
    script()
        .keys({term::kbShiftTab, term::kbShiftTab, term::kbShiftTab})
        .call([&] {
            EXPECT_EQ(dialog->current(), name);
            EXPECT_TRUE(ok->isDefault());
            EXPECT_FALSE(cancel->isDefault());
        })
        .key(term::kbEnter);
    EXPECT_EQ(runDialog(), cmOK);
}

TEST_F(DialogTest, WaysOutOfTheModalLoop) {
    struct Case {
        const char* what;
        std::function<void(term::Script&)> keys;
        uint16_t result;
    } cases[] = {
        {"Esc", [](term::Script& s) { s.key(term::kbEsc); }, cmCancel},
        {"Alt hot key", [](term::Script& s) { s.key(term::kbAltA); }, cmCancel},
        {"click on OK", [](term::Script& s) { s.mouseClick(10 + 5, 3 + 1 + 7); }, cmOK},
        {"close icon", [](term::Script& s) { s.mouseClick(10 + 3, 3 + 1); }, cmCancel},
        {"F5 then Enter", [](term::Script& s) { s.key(term::kbF5).key(term::kbEnter); }, cmOK},
    };
    const auto dialogsOnDesktop = [&] {
        int n = 0;
        for (View* v : app->desktop()->children()) n += dynamic_cast<Dialog*>(v) != nullptr;
        return n;
    };
    for (const auto& c : cases) {
        c.keys(script());
        bool leftItsOwner = false;
        const uint16_t result = app->desktop()->execAndDestroy(
            makeBox(), [&](Dialog& d, uint16_t) { leftItsOwner = d.owner() == nullptr; });
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_TRUE(leftItsOwner) << c.what;
        EXPECT_EQ(dialogsOnDesktop(), 0) << c.what;
        EXPECT_TRUE(script().empty()) << c.what;
    }
}

TEST_F(DialogTest, PlainLetterPressesAButtonOnlyWhenTheFocusedControlDoesNotTakeIt) {
    // the field takes the "a"; then the focus goes to OK where "a" presses Abbruch
    script().typeText("a").call([&] { EXPECT_EQ(name->typed, "a"); }).key(term::kbTab).key(term::kbTab).typeText("a");
    EXPECT_EQ(runDialog(), cmCancel);
}

TEST_F(DialogTest, LabelHotKeyFocusesItsControlAndLightsWhileItIsFocused) {
    Label* cityLabel = static_cast<Label*>(dialog->children()[3]);
    ASSERT_EQ(cityLabel->link, city);
    script()
        .key(term::kbAltC)
        .call([&] {
            EXPECT_EQ(dialog->current(), city);
            // label text starts one column in: dialog x 10 + label x 2 + 1, row 3 + 1 + 4
            EXPECT_EQ(app->screen().at(13, 8).ch, 'C');
            EXPECT_EQ(attr(14, 8), 0x7F);  // label selected
            EXPECT_EQ(attr(13, 8), 0x7E);  // label shortcut
            EXPECT_EQ(attr(14, 6), 0x70);  // the other label stays normal
        })
        .mouseClick(15, 6)  // on "Name:" focuses the name field
        .call([&] { EXPECT_EQ(dialog->current(), name); })
        .key(term::kbEsc);
    runDialog();
}

TEST_F(DialogTest, ButtonIsDrawnWithItsShadowAndDefaultColour) {
    script()
        .call([&] {
            // OK at dialog columns 3-12, rows 7-8: face of 9 columns, shadow to the right and below
            int x = 13, y = 11;
            EXPECT_EQ(row(y).substr(x, 10), std::string("   OK    ▄"_cp));
            EXPECT_EQ(row(y + 1).substr(x, 10), std::string(" ▀▀▀▀▀▀▀▀▀"_cp));
            EXPECT_EQ(attr(x, y), 0x40);       // default button
            EXPECT_EQ(attr(x + 3, y), 0x4E);   // its shortcut
            EXPECT_EQ(attr(x + 9, y), 0x70);   // shadow
            EXPECT_EQ(attr(x + 11, y), 0x4F);  // Abbruch: normal button
        })
        .key(term::kbEsc);
    runDialog();
}

TEST_F(DialogTest, DisabledCommandDisablesItsButton) {
    app->disableCommand(cmOK);
    auto& b = dialog->insert(std::make_unique<Button>(Rect(3, 9, 13, 11), "~X~", cmOK, bfNormal));
    EXPECT_TRUE(b.getState(sfDisabled));
    script().key(term::kbAltX).call([&] { EXPECT_EQ(dialog->endState, 0); }).key(term::kbEsc);
    EXPECT_EQ(runDialog(), cmCancel);
}

TEST_F(DialogTest, NestedModalDialogReturnsToTheOuterOne) {
    auto inner = std::make_unique<Dialog>(Rect(0, 0, 20, 6), "Inner");
    inner->insert(std::make_unique<Button>(Rect(2, 2, 12, 4), "~J~a", cmYes, bfDefault));
    dialog->insert(std::make_unique<Button>(Rect(14, 9, 24, 11), "~M~ore", 200, bfNormal));
    uint16_t innerResult = 0;
    struct Opener : View {
        Opener(std::unique_ptr<Dialog> d, uint16_t& r) : View(Rect()), inner(std::move(d)), result(r) {}
        void handleEvent(Event& e) override {
            if (e.what == evCommand && e.message.command == 200) {
                result = owner()->owner()->execAndDestroy(std::move(inner));
                clearEvent(e);
            }
        }
        std::unique_ptr<Dialog> inner;
        uint16_t& result;
    };
    auto listener = std::make_unique<Opener>(std::move(inner), innerResult);
    listener->setOptions(ofPostProcess, true);
    dialog->insert(std::move(listener));
    script().key(term::kbAltM).key(term::kbEnter).call([&] { EXPECT_EQ(View::topView(), dialog); }).key(term::kbEsc);
    EXPECT_EQ(runDialog(), cmCancel);
    EXPECT_EQ(innerResult, cmYes);
}

namespace {

// A field with its own label, grouped; the group sees keys before and after the focused
// control, as the label's hot key needs.
struct LabeledPair : Group {
    LabeledPair() : Group(Rect(22, 2, 29, 6)) {
        setOptions(ofPreProcess | ofPostProcess, true);
        inner = &insert(std::make_unique<Field>(Rect(0, 1, 7, 2)));
        insert(std::make_unique<Label>(Rect(0, 0, 7, 1), "~Z~ip", inner));
    }
    Field* inner;
};

}  // namespace

TEST_F(DialogTest, AGroupThatIsNotFocusedKeepsKeysFromItsCurrentChild) {
    auto* pair = &dialog->insert(std::make_unique<LabeledPair>());
    name->focus();
    script().typeText("q").call([&] {
        EXPECT_EQ(name->typed, "q");
        EXPECT_EQ(pair->inner->typed, "");
    });
    script().key(term::kbAltZ).typeText("w").key(term::kbEsc);
    runDialog();
    EXPECT_EQ(name->typed, "q");
    EXPECT_EQ(pair->inner->typed, "w");
}

TEST_F(DialogTest, ACentredDialogStaysCentredWhenTheTerminalChangesSize) {
    // 30 x 10 box; the desktop is the screen less the menu bar and the status line.
    struct Case {
        int columns, rows;
        Rect bounds;
    } cases[] = {
        {80, 25, Rect(25, 6, 55, 16)},    // inserted: (80 - 30) / 2, (23 - 10) / 2
        {120, 40, Rect(45, 14, 75, 24)},  // desktop 120 x 38
        {60, 20, Rect(15, 4, 45, 14)},    // desktop 60 x 18
        {20, 8, Rect(-5, -2, 25, 8)},     // smaller than the box: centred all the same
        {80, 25, Rect(25, 6, 55, 16)},
    };
    owned->setOptions(ofCentered, true);
    for (const Case& c : cases)
        script().resize(c.columns, c.rows).wait(1).call([&, c] {
            EXPECT_EQ(dialog->getBounds(), c.bounds) << c.columns << "x" << c.rows;
        });
    script().key(term::kbEsc);
    EXPECT_EQ(runDialog(), cmCancel);
}
