/*
 * Checks the shell's message boxes in two stages. Boxes that are merely built show how size, text
 * marks and the places of buttons and lists follow from the text; boxes that run on a scripted
 * terminal show what they answer. Input is queued before the call, since a modal box blocks until
 * it is closed, while the wait box returns at once and stays until it is taken down. The file
 * prompt at the end works on a real scratch directory.
 */
#include "shell/message_boxes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/labeled_list.h"
#include "host/scratch_directory.h"
#include "shell_fixture.h"
#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/input_line.h"
#include "ui/static_text.h"

namespace shell {
namespace {

using namespace cp437::literals;

// The save prompt: lines of 35, 37 and 37 characters.
const std::string savePrompt = " Es werden alle Etiketten die sich \r"
                               " im Programm befinden abgespeichert. \r"
                               "Bitte Dateinamen mit  .ZAK  eingeben.";

// "Dieses Formular ..." note: lines of 49, 49 and 0 characters, then "Danke !!!".
const std::string bankNote = "Dieses Formular ist leider noch nicht vorhanden .\r"
                             "Bitte benutzten Sie  das Formular der Sparkasse .\r"
                             "\r"
                             "Danke !!!";

TEST(BoxSizing, WidthAndHeightFollowTheTextAndTheKindOfBox) {
    struct Case {
        BoxKind kind;
        std::string text;
        int width, height;
    };
    // The width is the longest line plus 4, made even: 42 + 4 = 46, and 49 + 4 = 53 becomes 54.
    // Info and wait boxes have at least 14 columns here, a text box 30. The height is the number
    // of carriage returns plus 8 for info and yesNo, 5 for wait and 11 for text, so the three
    // returns of the bank note give 11 as info and 8 as wait.
    const Case cases[] = {
        {BoxKind::info, "Sie haben die falsche Stückzahl eingegeben"_cp.data(), 46, 8},
        {BoxKind::info, bankNote, 54, 11},
        {BoxKind::wait, bankNote, 54, 8},
        {BoxKind::yesNo, "Das Handbuch ausdrucken ?", 30, 8},
        {BoxKind::text, savePrompt, 42, 13},
        {BoxKind::text, "kurz", 30, 11},
        {BoxKind::info, "", 14, 8},  // empty text: the minimum
        {BoxKind::info, "abc", 14, 8},
        {BoxKind::info, std::string(11, 'x'), 16, 8},  // odd widths go up by one
        {BoxKind::wait, "x\r\r\r", 14, 8},             // every carriage return is a row
        {BoxKind::yesNo, std::string(27, 'y'), 32, 8},
    };
    for (const Case& c : cases) {
        const ui::Rect r = boxBounds(c.kind, c.text);
        EXPECT_EQ(r, ui::Rect(0, 0, c.width, c.height)) << "text \"" << c.text << "\"";
    }
}

TEST(BoxSizing, TextBeyond255CharactersIsCutBeforeMeasuring) {
    const std::string longLine(300, 'w');
    // The 4 columns around the text make 259 and one more makes the width even, 260. Without the
    // cut it would be 304.
    EXPECT_EQ(boxBounds(BoxKind::info, longLine).right, 255 + 1 + 4);
}

// The literals are split after \x03 because a hexadecimal escape takes in the hex digits that
// follow it, and a and b are such digits. A return at the end opens one more line, which gets its
// mark too.
TEST(BoxText, EveryLineStartsWithACentringMark) {
    // clang-format off
    EXPECT_EQ(centredBoxText("a\rbc\r"), "\x03" "a\r\x03" "bc\r\x03");
    // clang-format on
    EXPECT_EQ(centredBoxText(""), "\x03");
}

// Bounds of every button of a box, in insertion order, with its title.
struct ButtonAt {
    std::string title;
    ui::Rect bounds;
    bool isDefault;
    // Compares title, bounds and default flag, so whole lists of buttons can be checked in one
    // EXPECT_EQ.
    bool operator==(const ButtonAt&) const = default;
};
std::vector<ButtonAt> buttonsOf(const ui::Dialog& d) {
    std::vector<ButtonAt> out;
    for (ui::View* v : d.children())
        if (auto* b = dynamic_cast<ui::Button*>(v)) out.push_back({b->title, b->getBounds(), b->isDefault()});
    return out;
}
// The test library uses this to print the buttons when two lists differ; without it the failure
// would show raw bytes.
std::ostream& operator<<(std::ostream& os, const ButtonAt& b) {
    const ui::Rect& r = b.bounds;
    return os << b.title << " (" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")"
              << (b.isDefault ? " default" : "");
}

TEST(BoxText, APathTooLongForALineKeepsTheFilesNameAndShortensItsFolderAtTheFront) {
    struct Case {
        const char* path;
        size_t width;
        const char* shown;
    };
    // The three dots count towards the width. Width 29 leaves 26 characters:
    // /etiketten/druck-0001.pdf takes 25 and fits, and /ich before it would make 29. Width 24
    // leaves 21, too few for that folder in full, so its name is cut to ketten, which fills the
    // width exactly. The bare name may exceed the width, as with 10 and 8.
    const Case cases[] = {
        {"/home/ich/etiketten/druck-0001.pdf", 34, "/home/ich/etiketten/druck-0001.pdf"},  // fits as it is
        {"/home/ich/etiketten/druck-0001.pdf", 33, ".../ich/etiketten/druck-0001.pdf"},
        {"/home/ich/etiketten/druck-0001.pdf", 29, ".../etiketten/druck-0001.pdf"},  // from a whole folder on
        {"/home/ich/etiketten/druck-0001.pdf", 24, "...ketten/druck-0001.pdf"},      // no whole folder fits
        {"/home/ich/etiketten/druck-0001.pdf", 18, ".../druck-0001.pdf"},
        {"/home/ich/etiketten/druck-0001.pdf", 10, ".../druck-0001.pdf"},  // the name is never cut
        {"druck-0001.pdf", 8, "druck-0001.pdf"},                           // no folder to shorten
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width));
        EXPECT_EQ(pathWithin(c.path, c.width), c.shown);
    }
    // Without a desktop, the 80 columns of a DOS screen.
    EXPECT_EQ(boxLineMax(), 76);
}

TEST(BoxLayout, InfoBoxHasItsOkButtonCentredOnTheBottomRows) {
    // The button is 10 columns wide and centred, (46 - 10) / 2 = 18. It starts three rows above
    // the bottom, 8 - 3 = 5, which leaves the last row for the frame.
    auto d = makeInfoBox("Sie haben die falsche Stückzahl eingegeben"_cp, "FEHLER");
    EXPECT_EQ(d->getBounds(), ui::Rect(0, 0, 46, 8));
    EXPECT_EQ(d->title, "FEHLER");
    // columns 18-27, rows 5-6
    EXPECT_EQ(buttonsOf(*d), (std::vector<ButtonAt>{{"~O~K", ui::Rect(18, 5, 28, 7), true}}));
}

TEST(BoxLayout, YesNoBoxHasJaThenTheDefaultNein) {
    // Two buttons of 10 columns with a gap of 2 make up the 22, so the second one starts at 4 + 10
    // + 2 = 16.
    auto d = makeYesNoBox("Das Handbuch ausdrucken ?", "Handbuch");
    EXPECT_EQ(d->getBounds(), ui::Rect(0, 0, 30, 8));
    // D = (30 - 22) / 2 = 4
    EXPECT_EQ(buttonsOf(*d), (std::vector<ButtonAt>{{"~J~a", ui::Rect(4, 5, 14, 7), false},
                                                    {"~N~ein", ui::Rect(16, 5, 26, 7), true}}));
}

TEST(BoxLayout, TextBoxPlacesLabelInputAndButtonsFromTheBottom) {
    // Rows count from the bottom of the box, 13 high: the buttons start at 13 - 3 = 10 and the
    // input line at 13 - 6 = 7. A longer prompt therefore moves them down together. The columns of
    // the buttons follow the yes/no box: (42 - 22) / 2 = 10.
    auto d = makeTextBox(savePrompt, "BEISPIEL.ZAK", "Etikett Speichern", "Dateiname:");
    ASSERT_EQ(d->getBounds(), ui::Rect(0, 0, 42, 13));
    ui::InputLine* input = nullptr;
    ui::StaticText* text = nullptr;
    // The first static text found is taken for the prompt, so the check relies on the prompt being
    // inserted before any other static text.
    for (ui::View* v : d->children()) {
        if (auto* i = dynamic_cast<ui::InputLine*>(v))
            input = i;
        else if (auto* s = dynamic_cast<ui::StaticText*>(v); s && !text)
            text = s;
    }
    ASSERT_TRUE(input && text);
    // The text's view spans the inside of the box, and the input line and the buttons lie over its
    // lower rows.
    EXPECT_EQ(text->getBounds(), ui::Rect(1, 2, 41, 12));
    EXPECT_EQ(input->getBounds(), ui::Rect(2, 7, 40, 8));
    EXPECT_EQ(input->maxLen(), 42);  // the box's width, not the line's
    EXPECT_EQ(buttonsOf(*d), (std::vector<ButtonAt>{{"~S~ichern", ui::Rect(10, 10, 20, 12), true},
                                                    {"~A~bbruch", ui::Rect(22, 10, 32, 12), false}}));
}

class RunningBoxes : public shelltest::ShellFixture {};

TEST_F(RunningBoxes, InfoBoxIsCentredOnTheDesktopAndEnterClosesIt) {
    script()
        .call([&] {
            // The box is centred with halves dropped: (80 - 46) / 2 = 17 columns, and (23 - 8) / 2
            // = 7 rows below the desktop's first row.
            int x = 0, y = 0;
            ASSERT_TRUE(find("FEHLER", x, y)) << t.dump();
            // the desktop is rows 1-23: the 46 x 8 box stands at column 17, row 1 + 7
            EXPECT_EQ(y, 8);
            // The row holds plain characters, which may be signed; without the cast a byte above
            // 127 could compare as a negative number.
            EXPECT_EQ(static_cast<uint8_t>(row(8)[17]), 0xC9) << t.dump();  // top-left corner
            // The text starts two columns and two rows inside the box: 17 + 2 = 19 and 8 + 2 = 10.
            EXPECT_EQ(row(10).substr(19, 42), "Sie haben die falsche Stückzahl eingegeben"_cp);
        })
        .key(term::kbEnter);
    showInfo("Sie haben die falsche Stückzahl eingegeben"_cp, "FEHLER");
    EXPECT_FALSE(onScreen("FEHLER"));
}

TEST_F(RunningBoxes, YesNoAnswers) {
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        bool answer;
    };
    // Focus starts on the default, Nein, so Enter alone refuses and nothing is confirmed by
    // accident. One Tab goes on to Ja and Shift-Tab comes back. The hot key works as a bare
    // letter.
    const Case cases[] = {
        {"Enter at once", {term::kbEnter}, false},
        {"Esc", {term::kbEsc}, false},
        {"hot key J", {'j'}, true},
        {"Tab to Ja, Enter", {term::kbTab, term::kbEnter}, true},
        {"Tab to Ja and back, Enter", {term::kbTab, term::kbShiftTab, term::kbEnter}, false},
    };
    for (const Case& c : cases) {
        for (uint16_t k : c.keys) script().key(k);
        EXPECT_EQ(askYesNo("Das Handbuch ausdrucken ?", "Handbuch"), c.answer) << c.what;
        // A key left over would mean the box closed too early, and it would also be played into
        // the next case.
        EXPECT_TRUE(script().empty()) << c.what;
    }
}

TEST_F(RunningBoxes, TextBoxReturnsTheTypedTextOrNothingWhenCancelled) {
    script().typeText("NEU").key(term::kbEnter);
    EXPECT_EQ(askText("Name ?", "ALT", "Titel", "~N~ame:"), "NEU");  // typing replaces the default
    // End leaves the default in place and puts the cursor behind it, so X is added. The changed
    // text is still dropped by Esc.
    script().key(term::kbEnd).typeText("X").key(term::kbEsc);
    EXPECT_EQ(askText("Name ?", "ALT", "Titel", "~N~ame:"), "");
    script().key(term::kbEnter);
    EXPECT_EQ(askText("Name ?", "ALT", "Titel", "~N~ame:"), "ALT");
    // 26 + 4 = 30 characters at most, though the line shows fewer
    script().typeText(std::string(40, 'z')).key(term::kbEnter);
    // The short prompt leaves the box at its least width of 30, which is also the limit of the
    // input, so the last ten of the 40 letters are not taken.
    EXPECT_EQ(askText("Name ?", "", "Titel", "~N~ame:"), std::string(30, 'z'));
}

TEST_F(RunningBoxes, WaitBoxStaysWithoutBlockingAndIgnoresTheCloseCommand) {
    closeWaitBox();  // none shown: nothing happens
    EXPECT_FALSE(waitBoxOpen());
    showWaitBox("Bitte Warten", "Drucke");
    EXPECT_TRUE(waitBoxOpen());
    EXPECT_TRUE(t.screenContains("Bitte Warten")) << "shown before the caller goes on working";
    showWaitBox("Anderer Text", "Zweiter");  // a second one changes nothing
    EXPECT_FALSE(onScreen("Anderer Text"));
    // the close command (F9 on the status line, the close box) leaves it where it is
    ui::Event close = ui::Event::command(ui::cmClose);
    // Handed straight to the desktop, since no modal loop is running that could deliver the
    // command.
    app->desktop()->handleEvent(close);
    EXPECT_TRUE(onScreen("Bitte Warten"));
    EXPECT_TRUE(waitBoxOpen());
    closeWaitBox();
    EXPECT_FALSE(waitBoxOpen());
    EXPECT_FALSE(onScreen("Bitte Warten"));
    EXPECT_FALSE(onScreen("Drucke"));
}

TEST_F(RunningBoxes, WaitBoxLeftOpenDiesWithTheApplication) {
    showWaitBox("Bitte Warten", "Drucke");
    // The box goes down with the application's desktop. The shell's record of it has to be cleared
    // at that moment, or the next two calls would work on a view that no longer exists.
    app.reset();
    EXPECT_FALSE(waitBoxOpen());
    closeWaitBox();  // nothing left to touch
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

// The preview layouts: 13 items of 27 characters. An array first: clang-tidy 14 crashes on a
// "..."_cp inside a vector's braces.
const std::string layoutNames[] = {
    "Disketten Etikett  3½ Zoll "_cp.data(), "Disketten Etikett  5¼ Zoll "_cp.data(),
    "Musikkassettenhülle   1    "_cp.data(), "Musikkassettenhülle   2    "_cp.data(),
    "Langes Video - Etikett     ",           "VHS Video - Etikett        ",
    "Briefetikett  (Standard)   ",           "Briefetikett mit Absender  ",
    "Brief DIN A6  (Standard)   ",           "Brief DIN A6 mit Absender  ",
    "Absenderschildchen         ",           "Schulheft Etiketten        ",
    "Aktenordner Etiketten      ",
};
const std::vector<std::string> layouts(std::begin(layoutNames), std::end(layoutNames));
// Items are numbered from 1, like the answers of the list box. The empty text outside 1 to 13 is
// what tells the box that the list has ended.
std::string layoutItem(int n) { return n >= 1 && n <= 13 ? layouts[static_cast<size_t>(n - 1)] : std::string(); }

TEST(ListBoxLayout, SizedToTheLongestItemWithTheListLeftAndTheButtonsRight) {
    // The longest item has 27 characters and the list gets 27 + 3 = 30 columns, from 3 to 33.
    // After a gap of 2 come the buttons, 10 wide up to column 45, and 3 more columns complete the
    // width of 48.
    auto d = makeListBox("Bitte wählen Sie ein Etikett aus !"_cp, "Etiketten Layouts", "Etiketten:", layouts);
    EXPECT_EQ(d->getBounds(), ui::Rect(0, 0, 48, 14));
    dialogs::LabeledList* list = nullptr;
    for (ui::View* v : d->children())
        if (auto* l = dynamic_cast<dialogs::LabeledList*>(v)) list = l;
    ASSERT_TRUE(list);
    // Eight rows, one for the label and seven for items, so the 13 layouts have to scroll.
    EXPECT_EQ(list->getBounds(), ui::Rect(3, 4, 33, 12));
    // The list has the focus from the start, which is why the arrow keys in the running tests need
    // no Tab before them.
    EXPECT_EQ(d->current(), list);
    EXPECT_EQ(buttonsOf(*d), (std::vector<ButtonAt>{{"~O~K", ui::Rect(35, 6, 45, 8), true},
                                                    {"~A~bbruch", ui::Rect(35, 9, 45, 11), false}}));
}

TEST(ListItems, CollectedUpToTheFirstEmptyText) {
    // The items come back in the order of their numbers, without the empty text that ended them.
    EXPECT_EQ(collectItems(layoutItem), layouts);
    EXPECT_TRUE(collectItems([](int) { return std::string(); }).empty());
    // a function that never stops still ends
    EXPECT_EQ(collectItems([](int) { return std::string("x"); }).size(), 0x7FFFu);
}

class ListChoice : public shelltest::ShellFixture {
protected:
    int choose() {
        return chooseFromList("Bitte wählen Sie ein Etikett aus !"_cp, "Etiketten Layouts", "Etiketten:", layoutItem);
    }
};

TEST_F(ListChoice, AnswersTheHighlightedItemsNumberOrZeroWhenCancelled) {
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        int result;
    };
    // The answer counts from 1, which leaves 0 free for a cancelled box. The first item is
    // highlighted at the start, so two steps down give 3. Moving the highlight before Esc or
    // Abbruch makes no difference to the 0.
    const Case cases[] = {
        {"Enter at once", {term::kbEnter}, 1},
        {"Esc", {term::kbEsc}, 0},
        {"down twice, Enter", {term::kbDown, term::kbDown, term::kbEnter}, 3},
        {"End, Enter", {term::kbEnd, term::kbEnter}, 13},
        {"down, Esc", {term::kbDown, term::kbEsc}, 0},
        {"down, OK by hot key", {term::kbDown, term::kbAltO}, 2},
        {"down, Abbruch by hot key", {term::kbDown, term::kbAltA}, 0},
    };
    for (const Case& c : cases) {
        for (uint16_t k : c.keys) script().key(k);
        EXPECT_EQ(choose(), c.result) << c.what;
        EXPECT_TRUE(script().empty()) << c.what;
    }
}

TEST_F(ListChoice, ShowsSevenItemsBelowTheLabelAndADoubleClickChooses) {
    script().call([&] {
        int x = 0, y = 0;
        // Stops the callback if the label is missing, since the positions below are counted from
        // it.
        ASSERT_TRUE(t.findText("Etiketten:", &x, &y)) << t.dump();
        // the 48 x 14 box is centred: column 16, desktop row 4
        EXPECT_EQ(x, 16 + 3 + 1);  // a label draws its text one column in
        EXPECT_EQ(y, 1 + 4 + 4);
        EXPECT_TRUE(t.screenContains("Briefetikett  (Standard)")) << "item 7 shows";
        EXPECT_FALSE(t.screenContains("Briefetikett mit Absender")) << "item 8 does not";
        // The label takes the list's first row, so item 1 stands at y + 1 and this click hits item
        // 3. It is queued from the callback because the position comes from the open box.
        script().mouseDoubleClick(x + 2, y + 3);
    });
    EXPECT_EQ(choose(), 3);
}

TEST_F(ListChoice, AnEmptyListChoosesNothing) {
    script().key(term::kbEnter);
    // With no item to highlight, Enter gives the same 0 as a cancelled box, so the caller needs no
    // case of its own for an empty list.
    EXPECT_EQ(chooseFromList("Nichts", "Leer", "Liste:", [](int) { return std::string(); }), 0);
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

namespace fs = std::filesystem;

// Runs in a directory of its own holding two label files and a form file.
class FilePrompt : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Built after the fixture's own set-up and removed before its tear-down, so the
        // directory's life lies inside that of the application.
        dir = scratch.emplace("file_prompt").path();
        for (const char* name : {"A.ZAK", "B.ZAK", "C.FOR"}) std::ofstream(dir / name) << "x\n";
    }
    void TearDown() override {
        scratch.reset();
        ShellFixture::TearDown();
    }
    // Optional, so that the directory is made in SetUp and removed in TearDown instead of living
    // as long as the test object.
    std::optional<hosttest::ScratchDirectory> scratch;
    fs::path dir;
};

TEST_F(FilePrompt, AnswersTheFullPathOfTheChosenFileOrNothingWhenCancelled) {
    script().typeText("B.ZAK").key(term::kbEnter);
    // The expected path is made canonical because the temporary folder may be reached through a
    // symbolic link, while the prompt answers with the resolved path.
    EXPECT_EQ(fs::path(askFileToLoad("*.ZAK", "Etikett Laden")), fs::canonical(dir) / "B.ZAK");
    // The second prompt checks the listing while it is open: the pattern has to keep the form file
    // out. Esc then ends it, and an empty path stands for no choice.
    script()
        .call([&] {
            EXPECT_TRUE(t.screenContains("Etikett Laden")) << t.dump();
            EXPECT_TRUE(t.screenContains("A.ZAK"));
            EXPECT_FALSE(t.screenContains("C.FOR")) << "only the pattern's files are listed";
        })
        .key(term::kbEsc);
    EXPECT_EQ(askFileToLoad("*.ZAK", "Etikett Laden"), "");
    EXPECT_EQ(fs::current_path(), fs::canonical(dir)) << "back where it started";
}

}  // namespace
}  // namespace shell
