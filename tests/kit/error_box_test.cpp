#include "kit/error_box.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/screen_stack.h"
#include "kit/text_screen.h"
#include "kit_fixture.h"
#include "text/cp437.h"

namespace {

class ErrorBox : public kit_test::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        buffer.fill(term::Cell{'.', 0x07});
        kit::setKitColours(7, 1);
    }
    const term::ScreenBuffer& boxShown() {
        EXPECT_FALSE(shown.empty());
        return shown.front();
    }
};

const std::string kHeapText = " Nicht gen\x81gend Speicherplatz auf dem Heap. Programm wird abgebrochen!";

TEST_F(ErrorBox, SeventyCharacterTextSpansColumns3To77) {
    ASSERT_EQ(kHeapText.size(), 70u);
    script({term::kbEsc});
    kit::showErrorBox(kHeapText);
    const term::ScreenBuffer& box = boxShown();

    std::string top = "\xDA" + std::string(30, '\xC4') + ">> Fehler <<" + std::string(31, '\xC4') + "\xBF";
    std::string middle = "\xB3 " + kHeapText + "  \xB3";
    std::string bottom = "\xC0" + std::string(73, '\xC4') + "\xD9";
    EXPECT_EQ(text(box, 2, 23, 77), "." + top + ".");
    EXPECT_EQ(text(box, 2, 24, 77), "." + middle + ".");
    EXPECT_EQ(text(box, 2, 25, 77), "." + bottom + ".");
    EXPECT_EQ(text(box, 1, 22, 80), std::string(80, '.'));
    for (int row = 23; row <= 25; ++row) {
        for (int column = 3; column <= 77; ++column)
            ASSERT_EQ(cell(box, column, row).attr, 0x4F) << column << ',' << row;
        EXPECT_EQ(cell(box, 2, row).attr, 0x07);
        EXPECT_EQ(cell(box, 78, row).attr, 0x07);
    }
    EXPECT_FALSE(box.cursor.visible);
}

TEST_F(ErrorBox, ShortTextGetsTheSmallestBoxAndEverythingComesBack) {
    ASSERT_TRUE(kit::setWindow(5, 5, 30, 10));
    kit::gotoXY(3, 4);
    buffer.cursor.visible = true;
    kit::WindowState before = kit::saveWindowState();
    term::ScreenBuffer screenBefore = buffer;
    script({0x1E61, term::kbF1, term::kbEsc, 0x3062});

    kit::showErrorBox("Fehler");

    const term::ScreenBuffer& box = boxShown();
    EXPECT_EQ(text(box, 31, 23, 19), ".\xDA\xC4>> Fehler <<\xC4\xC4\xBF.");
    EXPECT_EQ(text(box, 31, 24, 19), ".\xB3    Fehler     \xB3.");
    EXPECT_EQ(text(box, 31, 25, 19), ".\xC0" + std::string(15, '\xC4') + "\xD9.");
    EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{{500, 200}}));
    EXPECT_EQ(keys.size(), 1u) << "waits for Esc and no longer";

    for (int row = 1; row <= 25; ++row) ASSERT_EQ(buffer.rowText(row - 1), screenBefore.rowText(row - 1));
    EXPECT_EQ(kit::saveWindowState(), before);
    EXPECT_TRUE(kit::cursorVisible());
    EXPECT_TRUE(buffer.cursor.visible);
    EXPECT_EQ(kit::textAttribute(), 0x17);
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(ErrorBox, TextWiderThanTheScreenIsClipped) {
    std::string wide(79, 'w');
    wide[1] = 'S';
    script({term::kbEsc});
    kit::showErrorBox(wide);
    const term::ScreenBuffer& box = boxShown();
    EXPECT_EQ(cell(box, 1, 23).ch, cp437::toUnicode(0xC4));
    EXPECT_EQ(cell(box, 80, 23).ch, cp437::toUnicode(0xC4));
    EXPECT_EQ(text(box, 34, 23, 12), ">> Fehler <<");
    EXPECT_EQ(cell(box, 1, 24).ch, 'S');
    EXPECT_EQ(cell(box, 80, 25).ch, cp437::toUnicode(0xC4));
}

}  // namespace
