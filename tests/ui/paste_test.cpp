// A terminal paste reaches the focused view as it takes one: whole as one command, as the keys
// typing it gives, or not at all; readers of plain keys get the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "ui/dialog.h"
#include "ui/input_line.h"

namespace {

// A view that takes a paste whole and records what reaches it.
class PasteTaker : public ui::View {
public:
    using View::View;
    std::vector<std::string> pastes;
    std::vector<uint16_t> keys;

    PasteTaking pasteTaking(std::string_view) const override { return PasteTaking::whole; }
    void handleEvent(ui::Event& event) override {
        View::handleEvent(event);
        if (event.what == ui::evCommand && event.message.command == ui::cmPasteText) {
            pastes.push_back(event.message.info.text());
            clearEvent(event);
        } else if (event.what == ui::evKeyDown && event.keyDown.keyCode != term::kbAltX) {
            keys.push_back(event.keyDown.keyCode);
            clearEvent(event);
        }
    }
};

class Paste : public uitest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        auto box = std::make_unique<ui::Dialog>(ui::Rect(0, 0, 40, 10), "Lines");
        cp437Line = &box->insert(std::make_unique<ui::InputLine>(ui::Rect(2, 2, 22, 3), 30));
        utf8Line = &box->insert(std::make_unique<ui::InputLine>(ui::Rect(2, 4, 22, 5), 30, ui::LineText::utf8));
        app->desktop()->insert(std::move(box));
    }

    ui::InputLine* cp437Line = nullptr;
    ui::InputLine* utf8Line = nullptr;
};

TEST_F(Paste, AnInputLineGetsThePasteAsTypedKeysAndACp437LineRefusesItWholeForALackingCharacter) {
    struct Case {
        const char* what;
        bool utf8;
        const char* paste;
        const char* line;   // the focused line afterwards; it held "alt", all selected
        const char* other;  // the other line afterwards; it held "-"
    };
    // clang-format off
    const Case cases[] = {
        {"letters CP437 has",              false, "Grüße",        "Gr\x81\xE1" "e", "-"},
        {"a euro sign: all refused",       false, "5 € für",      "alt",            "-"},
        {"a CJK letter at the end",        false, "ab 中",        "alt",            "-"},
        {"a tab moves on as typed",        false, "a\tb",         "a",              "b"},
        {"a line end goes to the dialog",  false, "ab\ncd",       "abcd",           "-"},
        {"a UTF-8 line takes every one",   true,  "5 € 中 😀",    "5 € 中 😀",      "-"},
    };
    // clang-format on
    for (const Case& c : cases) {
        ui::InputLine* line = c.utf8 ? utf8Line : cp437Line;
        ui::InputLine* other = c.utf8 ? cp437Line : utf8Line;
        other->setText("-");
        line->focus();
        line->setText("alt");
        script().paste(c.paste);
        runScript();
        EXPECT_EQ(line->text(), c.line) << c.what;
        EXPECT_EQ(other->text(), c.other) << c.what;
    }
}

TEST_F(Paste, AViewThatTakesAPasteWholeGetsOneCommandWithItsText) {
    auto& taker = app->desktop()->insert(std::make_unique<PasteTaker>(ui::Rect(0, 0, 10, 5)));
    taker.setOptions(ui::ofSelectable, true);
    taker.focus();
    script().paste("zwei\nZeilen\t€").typeText("x");
    runScript();
    EXPECT_EQ(taker.pastes, std::vector<std::string>{"zwei\nZeilen\t€"});
    EXPECT_EQ(taker.keys, std::vector<uint16_t>{0x2D78});  // the key after it is a key
}

TEST_F(Paste, AReaderOfKeysGetsAPasteAsItsKeysAndDroppingTypedAheadDropsTheRest) {
    script().paste("ab\n").typeText("z");
    term::InputEvent in;
    std::vector<uint16_t> codes;
    while (codes.size() < 4 && app->waitInput(in, 0)) codes.push_back(in.keyCode);
    EXPECT_EQ(codes, (std::vector<uint16_t>{0x1E61, 0x3062, term::kbEnter, 0x2C7A}));

    // A question that must not be answered by what came before it drops the paste's keys.
    cp437Line->focus();
    cp437Line->setText("");
    script().paste("abc").call([] {}).typeText("x");
    ui::Event e;
    app->getEvent(e);
    EXPECT_EQ(e.keyDown.keyCode, 0x1E61);
    app->dropTypedAheadAtNextEvent();
    app->getEvent(e);
    EXPECT_EQ(e.keyDown.keyCode, 0x2D78);
}

}  // namespace
