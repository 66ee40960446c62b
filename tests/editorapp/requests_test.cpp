// The editor's requests as mur answers them: each box's title, text, buttons and answer,
// where the replace question stands, and the out-of-memory report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "editor/buffer_area.h"
#include "editor/editor_host.h"
#include "editorapp/dialog_running.h"
#include "editorapp/editor_requests.h"
#include "editorapp/mur_message_box.h"
#include "mur_fixture.h"
#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/static_text.h"

namespace {

using namespace cp437::literals;

using namespace editor;
using editorapp::editorRequestHandler;
using editorapp::replacePromptBounds;
using term::kbEnter;
using term::kbEsc;
using term::kbTab;

// Calls the request handler the way the editor does and checks both what appears on the screen and
// which command comes back. The handler returns only when its box or dialog has been closed, so
// the keys and checks are queued with script() before the call and no run() is needed. Requests
// carry their data along: a name, a search record to be filled in, or the cursor's position. Other
// tests leave the screen out and check the building blocks directly: the box's layout, its title,
// the filling of the text and the place of the replace question.
class MurRequests : public murtest::MurFixture {
protected:
    // The box 40 x 9 centred on the 23 rows of the desktop: screen rows 8 ... 16, columns
    // 20 ... 59; its text from row 10, column 23; its buttons on row 14.
    static constexpr int boxTop = 8, boxLeft = 20, textRow = 10, textColumn = 23, buttonRow = 14;

    // The button titles on the button row, left to right.
    std::vector<std::string> buttonsShown() const {
        std::vector<std::string> found;
        // Cut to the box's 40 columns, so that words on the desktop beside it are not taken for
        // buttons.
        const std::string line = row(buttonRow).substr(boxLeft, 40);
        for (const char* title : {"Ja", "Nein", "OK", "Abbruch"}) {
            const size_t at = line.find(std::string(" ") + title + " ");
            // Position and title are kept in one string, such as "27:Abbruch", and taken apart
            // again below.
            if (at != std::string::npos) found.push_back(std::to_string(at) + ":" + title);
        }
        // Sorted by the number, as stoi stops at the colon; compared as text, "27:Abbruch" would
        // come before "5:Ja".
        std::sort(found.begin(), found.end(),
                  [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
        std::vector<std::string> titles;
        for (const std::string& f : found) titles.push_back(f.substr(f.find(':') + 1));
        return titles;
    }
};

struct BoxCase {
    EditorRequest request;
    const char* title;
    const char* text;  // the first text row as shown
    // In the order buttonsShown() gives, left to right, because the vectors are compared element
    // by element.
    std::vector<std::string> buttons;
};

const BoxCase boxCases[] = {
    {reqOutOfMemory, "Fehler", "Nicht genug Speicher zum Arbeiten.", {"OK"}},
    {reqReadError, "Fehler", "Fehler beim Lesen von C:\\A.TXT.", {"OK"}},
    {reqWriteError, "Fehler", "Fehler beim Schreiben von C:\\A.TXT.", {"OK"}},
    {reqCreateError, "Fehler", "Fehler beim Erstellen von C:\\A.TXT.", {"OK"}},
    {reqSaveModified, "Information", "C:\\A.TXT wurde verändert. Sichern?"_cp.data(), {"Ja", "Nein", "Abbruch"}},
    {reqSaveUntitled, "Information", "Unbekannte Datei Sichern?", {"Ja", "Nein", "Abbruch"}},
    {reqSearchFailed, "Fehler", "Gesuchtes Wort nicht gefunden.", {"OK"}},
    {reqChangedOnDisk, "Warnung", "C:\\A.TXT wurde seit dem Laden von", {"Ja", "Nein"}},
    {reqNewerRecovery, "Information", "Es gibt eine neuere Sicherung", {"OK"}},
    {reqCharacterMissing, "Fehler", "Der Text enthält Zeichen, die"_cp.data(), {"OK"}},
};

TEST_F(MurRequests, AFileErrorGivesItsReasonOnTheLineBelow) {
    struct Case {
        EditorRequest request;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {reqWriteError, ENOSPC, "Der Datenträger ist voll."_cp.data()},
        {reqCreateError, EACCES, "Keine Schreibrechte."},
        {reqReadError, EACCES, "Keine Leserechte."},
        {reqCreateError, EROFS, "Nur-Lese-Dateisystem."},
        {reqReadError, ENOENT, "Datei oder Verzeichnis nicht gefunden."},
        {reqWriteError, EXDEV, "Invalid cross-device link."},  // the system's own text
    };
    for (const Case& c : cases) {
        std::string name = "C:\\A.TXT";
        script()
            .call([&] {
                // below the message, wrapped as the box wraps its text
                std::string below;
                for (int y = textRow + 1; y < buttonRow - 1; ++y) {
                    std::string part = row(y).substr(textColumn, 35);
                    part.erase(part.find_last_not_of(' ') + 1);
                    if (!part.empty()) below += (below.empty() ? "" : " ") + part;
                }
                EXPECT_EQ(below, c.reason);
            })
            .key(kbEsc);
        editorRequestHandler(c.request, FileProblem{&name, c.error});
    }
}

TEST_F(MurRequests, EveryMessageRequestShowsItsTitleTextAndButtons) {
    // The lambda refers to c and name of this round, which works because the handler plays it
    // before the round ends.
    for (const BoxCase& c : boxCases) {
        std::string name = "C:\\A.TXT";
        script()
            .call([&] {
                EXPECT_NE(row(boxTop).find(std::string(" ") + c.title + " "), std::string::npos) << row(boxTop);
                // Cut to the length of the expected text, so the blanks after it do not count.
                EXPECT_EQ(row(textRow).substr(textColumn, std::string(c.text).size()), c.text);
                EXPECT_EQ(buttonsShown(), c.buttons) << c.text;
            })
            .key(kbEsc);
        // Esc answers cmCancel even where OK is the sole button.
        EXPECT_EQ(editorRequestHandler(c.request, &name), ui::cmCancel) << c.text;
    }
}

TEST_F(MurRequests, TheButtonsAnswerWithTheirCommandsAndTheFocusStartsOnTheFirst) {
    std::string name = "C:\\A.TXT";
    script().key(kbEnter);
    EXPECT_EQ(editorRequestHandler(reqSaveModified, &name), ui::cmYes);
    // Enter presses the button with the focus, and a new box starts on the first again: no Tab
    // gives Ja, one gives Nein, two give Abbruch.
    script().keys({kbTab, kbEnter});
    EXPECT_EQ(editorRequestHandler(reqSaveModified, &name), ui::cmNo);
    script().keys({kbTab, kbTab, kbEnter});
    EXPECT_EQ(editorRequestHandler(reqSaveModified, &name), ui::cmCancel);
    script().key(kbEnter);
    EXPECT_EQ(editorRequestHandler(reqReadError, &name), ui::cmOK);
}

TEST_F(MurRequests, ButtonsStandElevenWideTwoApartCentredAndNoneIsTheDefault) {
    auto box = editorapp::makeMessageBox(ui::Rect(0, 0, 40, 9), "x", {}, editorapp::mfYesNoCancel);
    std::vector<ui::Rect> buttons;
    // The children hold the text as well, so the buttons are picked out by type; their order in
    // the box has to be left to right to match the expected list.
    for (ui::View* v : box->children())
        if (auto* b = dynamic_cast<ui::Button*>(v)) {
            buttons.push_back(b->getBounds());
            EXPECT_FALSE(b->flags & ui::bfDefault);
        }
    // 3 x 11 + 2 x 2 = 37 columns: from column 1.
    const std::vector<ui::Rect> expected{{1, 6, 12, 8}, {14, 6, 25, 8}, {27, 6, 38, 8}};
    EXPECT_EQ(buttons, expected);
    // A single button is centred by the same rule: (40 - 11) / 2 gives column 14. The text's
    // rectangle ends at row 6, just where the button begins.
    auto one = editorapp::makeMessageBox(ui::Rect(0, 0, 40, 9), "x", {}, editorapp::mfErrorOK);
    for (ui::View* v : one->children()) {
        if (auto* b = dynamic_cast<ui::Button*>(v)) {
            EXPECT_EQ(b->getBounds(), ui::Rect(14, 6, 25, 8));
        }
        if (auto* text = dynamic_cast<ui::StaticText*>(v)) {
            EXPECT_EQ(text->getBounds(), ui::Rect(3, 2, 38, 6));
        }
    }
}

TEST_F(MurRequests, TheTitleFollowsTheTwoLowOptionBits) {
    EXPECT_STREQ(editorapp::messageBoxTitle(0x0400), "Warnung");
    EXPECT_STREQ(editorapp::messageBoxTitle(0x0401), "Fehler");
    EXPECT_STREQ(editorapp::messageBoxTitle(0x0B02), "Information");
    EXPECT_STREQ(editorapp::messageBoxTitle(0x0403), "Bestätigung"_cp.data());
}

TEST_F(MurRequests, ParametersFillTheirPlaces) {
    EXPECT_EQ(editorapp::formatMessage("%s und %s.", {"A", "B"}), "A und B.");
    // A percent sign that is not followed by s is ordinary text and uses up no parameter.
    EXPECT_EQ(editorapp::formatMessage("100% von %s", {"x"}), "100% von x");
    // A place without a parameter becomes empty, so the blank after it is left at the front.
    EXPECT_EQ(editorapp::formatMessage("%s fehlt", {}), " fehlt");
}

struct Placement {
    int cursorRow;  // screen row
    int top;        // the box's top, desktop row
};

TEST_F(MurRequests, TheReplaceQuestionMovesDownWhenTheCursorIsOnTheTopTenDesktopRows) {
    // The desktop begins on screen row 1, so a cursor on screen row 10 is on desktop row 9 and one
    // on row 11 is on desktop row 10. The change of place lies between these two.
    const ui::Rect desktop(0, 1, 80, 24);
    const std::vector<Placement> cases{
        {1, 14}, {3, 14}, {10, 14},  // desktop rows 0, 2, 9: rows 14 ... 20 of 23
        {11, 1}, {15, 1}, {23, 1},   // desktop rows 10, 14, 22: rows 1 ... 7
    };
    for (const Placement& p : cases) {
        // The result counts from the desktop's top, unlike the cursor row passed in. It is 40
        // columns wide, (80 - 40) / 2 = 20 from the left, and 7 rows high.
        const ui::Rect r = replacePromptBounds(desktop, p.cursorRow);
        EXPECT_EQ(r, ui::Rect(20, p.top, 60, p.top + 7)) << "cursor on row " << p.cursorRow;
    }
}

TEST_F(MurRequests, TheReplaceQuestionOnScreenForCursorsOnRowsThreeAndFifteen) {
    // Here top is a screen row: desktop rows 14 and 1, each with the one row above the desktop
    // added.
    for (const Placement& p : std::vector<Placement>{{3, 15}, {15, 2}}) {
        script()
            .call([&] {
                EXPECT_NE(row(p.top).find(" Information "), std::string::npos) << "cursor on row " << p.cursorRow;
                // The text starts two rows below the box's top and three columns in from its left
                // edge at 20.
                EXPECT_EQ(row(p.top + 2).substr(23, 25), "Dieses Ereignis ersetzen?");
            })
            .keys({kbTab, kbEnter});
        // This request takes the cursor's position by value where the others take a pointer. One
        // Tab and Enter choose the second button, Nein.
        EXPECT_EQ(editorRequestHandler(reqReplacePrompt, ui::Point{10, p.cursorRow}), ui::cmNo);
    }
}

TEST_F(MurRequests, LowMemoryWhenAViewIsMadeIsReportedAndTheViewDiscarded) {
    script()
        .call([&] {
            EXPECT_NE(row(boxTop).find(" Fehler "), std::string::npos);
            EXPECT_EQ(row(textRow).substr(textColumn, 30), "Nicht genug Speicher für diese"_cp);
            EXPECT_EQ(row(textRow + 1).substr(textColumn, 19), "Arbeit vorhanden.  ");
        })
        .key(kbEnter);
    EXPECT_EQ(editorapp::validView(std::unique_ptr<ui::View>()), nullptr);
}

TEST_F(MurRequests, TheSearchRequestsRunTheirDialogsOnTheRecords) {
    // The record goes in as the dialog's starting values and is filled with the answer: typing
    // replaces "alt", while the option bit comes back as it was.
    FindRequestData find{"alt", 0x0001};
    script()
        .call([&] {
            EXPECT_TRUE(onScreen(" Finden "));
            EXPECT_TRUE(onScreen("alt"));
        })
        .typeText("neu")
        .key(kbEnter);
    EXPECT_EQ(editorRequestHandler(reqAskFind, &find), ui::cmOK);
    EXPECT_EQ(find.findText, "neu");
    EXPECT_EQ(find.options, 0x0001);
    ReplaceRequestData replace{"a", "b", 0x0004};
    script().call([&] { EXPECT_TRUE(onScreen(" Suchen und Ersetzen ")); }).key(kbEsc);
    EXPECT_EQ(editorRequestHandler(reqAskReplace, &replace), ui::cmCancel);
    // Cancelling leaves the record's old replacement in place.
    EXPECT_EQ(replace.replaceText, "b");
}

TEST_F(MurRequests, SaveAsRunsTheFileDialogStartingWithTheCurrentName) {
    std::string name = "C:\\ALT.TXT";
    script()
        .call([&] {
            EXPECT_TRUE(onScreen(" Speichere Datei als "));
            EXPECT_TRUE(onScreen("C:\\ALT.TXT"));
        })
        .typeText("neu.txt")
        .key(kbEnter);
    EXPECT_EQ(editorRequestHandler(reqSaveAs, &name), ui::cmOK);
    // The string serves both ways: it gives the dialog its first name and receives the full path,
    // drive included, though just "neu.txt" was typed.
    EXPECT_EQ(name, "C:\\neu.txt");
    std::string kept = "C:\\ALT.TXT";
    script().key(kbEsc);
    EXPECT_EQ(editorRequestHandler(reqSaveAs, &kept), ui::cmCancel);
    // On Esc the caller's name is not touched, so a text keeps its old name when saving is called
    // off.
    EXPECT_EQ(kept, "C:\\ALT.TXT");
}

TEST_F(MurRequests, AFileTooLargeForMemoryIsReportedWithNameAndSizeAndOpensNoWindow) {
    makeFile("c/gross.txt", std::string(70000, 'x'));
    makeFile("c/klein.txt", std::string(65000, 'x'));
    editor::BufferArea& area = editor::editorBufferArea();
    const size_t budget = area.budget();
    area.setBudget(area.used() + 66000);  // as if no more memory were left
    script()
        .call([&] {
            EXPECT_EQ(row(textRow).substr(textColumn, 30), "Die Datei C:\\gross.txt ist mit");
            EXPECT_EQ(row(textRow + 1).substr(textColumn, 20), "70.000 Bytes zu groß"_cp);
        })
        .key(kbEnter);
    EXPECT_EQ(app->openEditor("gross.txt", true), nullptr);
    EXPECT_TRUE(editorWindows().empty());
    // what fits opens, past the DOS limit of 65520 bytes too
    EXPECT_NE(app->openEditor("klein.txt", true), nullptr);
    area.setBudget(budget);
}

}  // namespace
