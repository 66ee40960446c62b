// The stock message box: English titles by kind, buttons by option in their order,
// centred as a group, the answer of the button pressed.
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"

using namespace ui;

namespace {

using namespace cp437::literals;

using MessageBoxTest = uitest::AppFixture;

// The box is 40 x 9 centred on the 80 x 23 desktop: screen rows 8 ... 16, columns 20 ... 59.
constexpr int top = 8, left = 20;

TEST_F(MessageBoxTest, TitlesByKind) {
    struct Case {
        uint16_t kind;
        const char* title;
    } cases[] = {{mfWarning, " Warning "},
                 {mfError, " Error "},
                 {mfInformation, " Information "},
                 {mfConfirmation, " Confirm "}};
    for (const Case& c : cases) {
        script()
            .call([&] { EXPECT_NE(row(top).substr(left, 40).find(c.title), std::string::npos) << row(top); })
            .key(term::kbEnter);
        EXPECT_EQ(standardMessageBox("Text", c.kind | mfOKButton), cmOK);
    }
}

TEST_F(MessageBoxTest, ButtonsStandInOrderCentredAndAnswerTheirCommands) {
    // Three buttons of 11 with gaps of 2: 37 columns from box column 1, on box row 6.
    script().call([&] {
        // The text wraps at the blank before the 35th column.
        EXPECT_EQ(row(top + 2).substr(left + 3, 35), "Soll die Datei vor dem Ende        ");
        EXPECT_EQ(row(top + 3).substr(left + 3, 35), "gesichert werden?                  ");
        EXPECT_EQ(row(top + 6).substr(left + 1, 37), "   Yes    ▄  "
                                                     "    No    ▄  "
                                                     "  Cancel  ▄"_cp);
    });
    struct Case {
        std::vector<uint16_t> keys;
        uint16_t answer;
    } cases[] = {
        {{term::kbEnter}, cmYes},  // the focus starts on the first
        {{term::kbTab, term::kbEnter}, cmNo},
        {{term::kbAltN}, cmNo},
        {{term::kbEsc}, cmCancel},
    };
    for (const Case& c : cases) {
        for (uint16_t k : c.keys) script().key(k);
        EXPECT_EQ(standardMessageBox("Soll die Datei vor dem Ende gesichert werden?", mfConfirmation | mfYesNoCancel),
                  c.answer);
    }
}

TEST_F(MessageBoxTest, OwnTextsAndRectangle) {
    const MessageBoxTexts german{{"Warnung", "Fehler", "Information", std::string("Bestätigung"_cp)},
                                 {"~J~a", "~N~ein", "O~K~", "Abbruch"}};
    script()
        .call([&] {
            EXPECT_NE(row(2).substr(10, 30).find(" Fehler "), std::string::npos) << row(2);
            // One button of 11 centred in 30 columns: at box column 9, box row 5.
            EXPECT_EQ(row(2 + 5).substr(10 + 9, 11), "    OK    ▄"_cp);
        })
        .key(term::kbEnter);
    EXPECT_EQ(messageBoxRect(Rect(10, 1, 40, 9), "Nicht gefunden.", mfError | mfOKButton, german), cmOK);
}

}  // namespace
