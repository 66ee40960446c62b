// Picking a file to load from a directory tree built here: lists, patterns, browsing,
// rejected names and the path handed back.
#include "dialogs/file_chooser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialog_fixture.h"
#include "host/drive_state.h"
#include "host/path_expansion.h"
#include "host/tone.h"
#include "temp_drives.h"
#include "text/cp437_literal.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/label.h"

namespace dialogs {
namespace {

using namespace cp437::literals;

using Strings = std::vector<std::string>;

// C:\ holds ADRESSEN.ZAK, BEISPIEL.ZAK, RECHNUNG.FOR, NOTIZ.TXT, the directories 2024, DATEN
// (ALT.ZAK, ALT.FOR), ZETTEL, zeta, X.ZAK and the hidden .cache; D:\ holds D.ZAK.
class FileChooserTest : public dialogstest::DialogFixture {
protected:
    // Builds the drives before any chooser exists, since the chooser reads its lists from them.
    // X.ZAK is made a directory on purpose: its name fits the pattern, yet it must not appear
    // among the files.
    void SetUp() override {
        DialogFixture::SetUp();
        drives = std::make_unique<dialogstest::TempDrives>();
        for (const char* d : {"c/2024", "c/DATEN", "c/ZETTEL", "c/zeta", "c/X.ZAK", "c/.cache"}) drives->makeDir(d);
        for (const char* f : {"c/ADRESSEN.ZAK", "c/BEISPIEL.ZAK", "c/RECHNUNG.FOR", "c/NOTIZ.TXT", "c/DATEN/ALT.ZAK",
                              "c/DATEN/ALT.FOR", "d/D.ZAK"})
            drives->makeFile(f);
        // Collects the tones for the tests to compare. The hook captures this fixture, so it has
        // to be taken out again before the fixture goes away.
        host::setBellHook([this](int hz, int ms) { tones.emplace_back(hz, ms); });
    }
    void TearDown() override {
        host::setBellHook(nullptr);
        // Destroying a chooser changes back to the directory it started from, so it goes before
        // the drives that hold this directory and before the application.
        chooser.reset();
        drives.reset();
        DialogFixture::TearDown();
    }
    // Runs the chooser as the load prompt does; the result path.
    std::string choose(const std::string& mask = "*.ZAK") { return runFileChooser(desktop(), mask, "Etikett Laden"); }
    // The chooser running at the moment (the modal view).
    static FileChooser& open() { return *dynamic_cast<FileChooser*>(ui::View::topView()); }

    std::unique_ptr<dialogstest::TempDrives> drives;
    // Set only by tests that build a chooser directly. Those using choose() reach the running one
    // through open().
    std::unique_ptr<FileChooser> chooser;
    // Frequency in hertz and length in milliseconds of each tone, in the order they sounded.
    std::vector<std::pair<int, int>> tones;
};

TEST_F(FileChooserTest, BuildsItsControlsAndListsTheStartDirectory) {
    chooser = std::make_unique<FileChooser>("*.ZAK", "Etikett Laden");
    EXPECT_EQ(chooser->getBounds(), ui::Rect(12, 4, 68, 21));
    EXPECT_EQ(chooser->title, "Etikett Laden");
    EXPECT_EQ(chooser->startDirectory, "C:\\");
    EXPECT_EQ(chooser->mask, "*.ZAK");
    EXPECT_EQ(chooser->nameInput->getBounds(), ui::Rect(5, 2, 45, 4));
    EXPECT_EQ(chooser->nameInput->maxLen(), 100);
    EXPECT_EQ(chooser->nameInput->text(), "*.ZAK");
    EXPECT_EQ(chooser->current(), chooser->nameInput);
    EXPECT_EQ(chooser->fileList->getBounds(), ui::Rect(5, 5, 20, 15));
    EXPECT_EQ(chooser->fileList->label().text, "~D~atei:");
    EXPECT_EQ(chooser->directoryList->getBounds(), ui::Rect(23, 5, 38, 15));
    EXPECT_EQ(chooser->directoryList->label().text, "~V~erzeichnis:");

    // A root has no ".."; drive entries follow "Z" and precede lower case; a directory is
    // never a file, and a hidden one is not listed.
    EXPECT_EQ(chooser->fileEntries, (Strings{"ADRESSEN.ZAK", "BEISPIEL.ZAK"}));
    EXPECT_EQ(chooser->directoryEntries,
              (Strings{"2024", "DATEN", "X.ZAK", "ZETTEL", "[A:]", "[B:]", "[C:]", "[D:]", "zeta"}));
    // The list control shows the same names in the same order as the entries gathered for it.
    EXPECT_EQ(chooser->fileList->items(), chooser->fileEntries);

    // What one button must look like; the rows below are in the order in which the buttons occur
    // among the chooser's children.
    struct ButtonRow {
        const char* title;
        ui::Rect bounds;
        uint16_t command;
        bool isDefault;
    };
    const ButtonRow buttons[] = {{"~O~K", {41, 6, 53, 8}, ui::cmOK, true},
                                 {"~A~bbruch", {41, 9, 53, 11}, ui::cmCancel, false},
                                 {"~H~ilfe", {41, 14, 53, 16}, ui::cmHelp, false}};
    std::vector<ui::Button*> found;
    for (ui::View* v : chooser->children())
        if (auto* b = dynamic_cast<ui::Button*>(v)) found.push_back(b);
    // Must end the test on failure, because the loop below indexes found up to 2.
    ASSERT_EQ(found.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(found[i]->title, buttons[i].title);
        EXPECT_EQ(found[i]->getBounds(), buttons[i].bounds);
        EXPECT_EQ(found[i]->command, buttons[i].command);
        EXPECT_EQ(found[i]->isDefault(), buttons[i].isDefault);
    }
}

TEST_F(FileChooserTest, MaskWithDirectoryStartsThereAndDestroyingGoesBack) {
    // The argument is split at its last backslash: the directory part becomes the current
    // directory and only "*.FOR" remains as the mask.
    chooser = std::make_unique<FileChooser>("C:\\DATEN\\*.FOR", "Formular Laden");
    EXPECT_EQ(chooser->mask, "*.FOR");
    EXPECT_EQ(host::currentDirectory(), "C:\\DATEN");
    EXPECT_EQ(chooser->fileEntries, Strings{"ALT.FOR"});
    // Below the root the list begins with "..", ahead of the drives.
    EXPECT_EQ(chooser->directoryEntries, (Strings{"..", "[A:]", "[B:]", "[C:]", "[D:]"}));
    // The destructor restores the directory that was current before, here the root of C:.
    chooser.reset();
    EXPECT_EQ(host::currentDirectory(), "C:\\");
}

TEST_F(FileChooserTest, TypedPatternRefiltersAndStaysInTheLine) {
    script()
        .typeText("*.FOR\r")
        .call([&] {
            FileChooser& c = open();
            // Typed text replaces the pattern that the line starts with, and Enter on a pattern
            // filters the list again without ending the dialog.
            EXPECT_EQ(c.mask, "*.FOR");
            EXPECT_EQ(c.nameInput->text(), "*.FOR");
            EXPECT_EQ(c.fileList->items(), Strings{"RECHNUNG.FOR"});
            EXPECT_TRUE(tones.empty());
        })
        .key(term::kbEsc);
    // Leaving with Esc gives the empty string, whatever was typed or browsed before.
    EXPECT_EQ(choose(), "");
}

TEST_F(FileChooserTest, TypedDirectoryWithTrailingBackslashIsEnteredKeepingThePattern) {
    script()
        .typeText("daten\\\r")
        .call([&] {
            FileChooser& c = open();
            // The lower-case "daten" finds DATEN, and the current directory bears the name as the
            // directory spells it.
            EXPECT_EQ(host::currentDirectory(), "C:\\DATEN");
            EXPECT_EQ(c.mask, "*.ZAK");
            // After entering, the line shows the pattern again in place of the typed directory,
            // ready for the next name.
            EXPECT_EQ(c.nameInput->text(), "*.ZAK");
            EXPECT_EQ(c.fileList->items(), Strings{"ALT.ZAK"});
            EXPECT_EQ(c.directoryList->items().front(), "..");
        })
        .typeText("ALT.ZAK\r");
    // The path is built from the directory browsed to, while the current directory is put back
    // once the chooser has closed.
    EXPECT_EQ(choose(), "C:\\DATEN\\ALT.ZAK");
    EXPECT_EQ(host::currentDirectory(), "C:\\");
}

TEST_F(FileChooserTest, RejectedNamesOnlySoundTheTone) {
    // Characters that a file name may not contain, a directory that does not exist, and the empty
    // line.
    const char* rejected[] = {"A+B.ZAK", "A;B.ZAK", "A=B", "A,B", "A[1].ZAK",   "A'B",
                              "A\"B",    "A|B",     "A<B", "A>B", "NIX\\A.ZAK", ""};
    for (const char* name : rejected) {
        // The hook goes on collecting across the rounds, and the check below expects exactly one
        // tone.
        tones.clear();
        script()
            .key(term::kbCtrlY)
            .typeText(name)
            .key(term::kbEnter)
            .call([&, name] {
                EXPECT_EQ(tones, (std::vector<std::pair<int, int>>{{1000, 100}})) << name;
                // The rejected text stays in the line to be corrected, no file name is taken over
                // and the chooser remains open until the Esc.
                EXPECT_EQ(open().nameInput->text(), name);
                EXPECT_EQ(open().fileName, "");
                EXPECT_EQ(host::currentDirectory(), "C:\\");
            })
            .key(term::kbEsc);
        EXPECT_EQ(choose(), "") << name;
    }
}

TEST_F(FileChooserTest, NamesAreJudgedWithoutChangingTheCurrentDirectory) {
    // The process's directory, not only the program's idea of it, stays where it is, also
    // when the name's directory exists and is entered by nobody.
    host::changeDirectory("C:\\ZETTEL");
    // Asks the operating system itself, since host::currentDirectory() could be right while the
    // process has moved elsewhere.
    char before[4096];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    struct Case {
        const char* name;
        bool valid;
    };
    // Only the directory has to exist: NEU.ZAK is valid without being there, and "C:\2024\" names
    // no file at all. Relative names start from ZETTEL, so "..\DATEN" is found, whereas X.ZAK lies
    // in the root and not below ZETTEL.
    const Case cases[] = {
        {"C:\\DATEN\\NEU.ZAK", true},  {"..\\DATEN\\ALT.ZAK", true}, {"C:\\NIX\\A.ZAK", false},
        {"C:\\DATEN\\A+B.ZAK", false}, {"C:\\2024\\", true},         {"X.ZAK\\Y.ZAK", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isValidFileName(c.name), c.valid) << c.name;
        char now[4096];
        // Asked after each name, so a change of directory is reported with the name that caused
        // it.
        ASSERT_NE(::getcwd(now, sizeof now), nullptr);
        EXPECT_STREQ(now, before) << c.name;
        EXPECT_EQ(host::currentDirectory(), "C:\\ZETTEL") << c.name;
    }
}

TEST_F(FileChooserTest, OkBeforeAnyAcceptedNameGivesTheBrowsedDirectory) {
    // A name typed but not confirmed with Enter is not used.
    script().typeText("BEISPIEL.ZAK").keys({term::kbTab, term::kbTab, term::kbTab}).key(term::kbEnter);
    // The three Tabs go from the name line over the file list and the directory list to OK. The
    // result is the directory alone, without BEISPIEL.ZAK.
    EXPECT_EQ(choose(), "C:\\");

    // Into DATEN through the directory list: Tab twice, DATEN is the second entry.
    script()
        .keys({term::kbTab, term::kbTab, term::kbDown, term::kbEnter})
        .call([&] { EXPECT_EQ(host::currentDirectory(), "C:\\DATEN"); })
        .key(term::kbTab)
        .key(term::kbEnter);
    // From the directory list a single Tab leads to OK, and the result now names the directory
    // entered.
    EXPECT_EQ(choose(), "C:\\DATEN");
}

TEST_F(FileChooserTest, ChoosingInTheFileListEndsWithThatFile) {
    // Tab moves to the file list with ADRESSEN.ZAK focused; one step down is BEISPIEL.ZAK.
    script().key(term::kbTab).key(term::kbDown).key(term::kbEnter);
    EXPECT_EQ(choose(), "C:\\BEISPIEL.ZAK");
}

TEST_F(FileChooserTest, DriveEntryBrowsesThatDrive) {
    // [D:] is the eighth entry of C:\.
    script()
        .keys({term::kbTab, term::kbTab})
        .keys({term::kbDown, term::kbDown, term::kbDown, term::kbDown, term::kbDown, term::kbDown, term::kbDown})
        .call([&] { EXPECT_EQ(open().directoryList->listBox().focusedText(), "[D:]"); })
        .key(term::kbEnter)
        .call([&] {
            // Choosing a drive entry enters that drive and fills the file list from it.
            EXPECT_EQ(host::currentDirectory(), "D:\\");
            EXPECT_EQ(open().fileList->items(), Strings{"D.ZAK"});
        })
        .key(term::kbShiftTab)
        .key(term::kbEnter);
    // Shift-Tab went back from the directory list to the file list, where D.ZAK is the only entry.
    EXPECT_EQ(choose(), "D:\\D.ZAK");
    EXPECT_EQ(host::currentDirectory(), "C:\\");
}

TEST_F(FileChooserTest, UnmappedFloppyLeavesEverythingAsItWas) {
    // Two Tabs reach the directory list, and four steps down from 2024 pass DATEN, X.ZAK and
    // ZETTEL to [A:].
    script()
        .keys({term::kbTab, term::kbTab, term::kbDown, term::kbDown, term::kbDown, term::kbDown})
        .call([&] { EXPECT_EQ(open().directoryList->listBox().focusedText(), "[A:]"); })
        .key(term::kbEnter)
        .call([&] {
            // A drive with nothing behind it is not entered: directory and file list stay as they
            // were, and the chooser stays open for the Esc.
            EXPECT_EQ(host::currentDirectory(), "C:\\");
            EXPECT_EQ(open().fileList->items(), (Strings{"ADRESSEN.ZAK", "BEISPIEL.ZAK"}));
        })
        .key(term::kbEsc);
    EXPECT_EQ(choose(), "");
}

TEST_F(FileChooserTest, DirectoryWithBracketsInItsNameIsEntered) {
    // The name contains brackets as the drive entries do, so it must not be taken for one. It is
    // made before the chooser, whose constructor reads the list.
    drives->makeDir("c/DATEN/ALT[1]");
    drives->makeFile("c/DATEN/ALT[1]/A.ZAK");
    chooser = std::make_unique<FileChooser>("C:\\DATEN\\*.ZAK", "Etikett Laden");
    // The steps below go one down from "..", so the directory has to be at index 1.
    ASSERT_EQ(chooser->directoryEntries[1], "ALT[1]");
    // Tab twice to the directory list, down past "..".
    script()
        .keys({term::kbTab, term::kbTab, term::kbDown, term::kbEnter})
        .call([&] {
            EXPECT_EQ(host::currentDirectory(), "C:\\DATEN\\ALT[1]");
            EXPECT_EQ(open().fileList->items(), Strings{"A.ZAK"});
        })
        .key(term::kbEsc);
    // The desktop takes the chooser over, runs it and destroys it; the member must not be used
    // after this line.
    desktop().execAndDestroy(std::move(chooser));
}

TEST_F(FileChooserTest, EnterInAnEmptyFileListChoosesTheNameFocusedLast) {
    // Down focuses BEISPIEL.ZAK, then the new pattern empties the list. Enter on the empty list
    // still ends the dialog with that name, though it no longer fits the pattern.
    script()
        .key(term::kbTab)
        .key(term::kbDown)
        .key(term::kbShiftTab)
        .key(term::kbCtrlY)
        .typeText("*.XYZ\r")
        .call([&] { EXPECT_TRUE(open().fileList->items().empty()); })
        .key(term::kbTab)
        .key(term::kbEnter);
    EXPECT_EQ(choose(), "C:\\BEISPIEL.ZAK");
}

}  // namespace
}  // namespace dialogs

namespace dialogs {
namespace {

// D and V are the letters marked by tildes in the labels of the two lists, and Alt-N leads to the
// name line. The focus is checked after each key.
TEST_F(FileChooserTest, LabelHotKeysReachEachControl) {
    script()
        .key(term::kbAltD)
        .call([&] { EXPECT_EQ(open().current(), open().fileList); })
        .key(term::kbAltV)
        .call([&] { EXPECT_EQ(open().current(), open().directoryList); })
        .key(term::kbAltN)
        .call([&] {
            EXPECT_EQ(open().current(), open().nameInput);
            EXPECT_EQ(open().fileList->items().size(), 2u);  // the letters went nowhere else
        })
        .key(term::kbEsc);
    EXPECT_EQ(choose(), "");
}

// Names CP437 cannot spell: a euro sign, CJK and a byte that is no UTF-8, beside one it can.
class HostNamesInTheChooser : public FileChooserTest {
protected:
    // The base tree has to exist before these files are added to its C: directory.
    void SetUp() override {
        FileChooserTest::SetUp();
        for (const std::string& name : {euro, cjk, badByte, umlaut}) drives->makeFile("c/" + name);
    }
    const std::string euro = "Preis€.ZAK";
    const std::string cjk = "日本.ZAK";
    // A byte 0xFF cannot occur in UTF-8, so this name has no valid reading as text and must be
    // carried through as its raw byte.
    const std::string badByte = "B\xFF.ZAK";
    const std::string umlaut = "BÜCHER.ZAK";
};

TEST_F(HostNamesInTheChooser, AreListedAsTheirCharactersInTheOrderOfTheirCp437Spelling) {
    script()
        .call([&] {
            FileChooser& c = open();
            // "??.ZAK" < "ADRESSEN" < "B?.ZAK" < "BEISPIEL" < "BÜCHER" < "Preis?.ZAK"
            EXPECT_EQ(c.fileEntries, (Strings{cjk, "ADRESSEN.ZAK", badByte, "BEISPIEL.ZAK", umlaut, euro}));
            EXPECT_EQ(c.fileList->items(), c.fileEntries);
            // Screen cell of the list's first item; the items follow one to a row, so item i is
            // looked for on row at.y + i.
            const ui::Point at = screenPoint(c.fileList->listBox(), 0, 0);
            // The entries keep the names as stored, but the stray byte is drawn as the replacement
            // character, hence a separate list for the screen.
            const std::string shown[] = {cjk, "ADRESSEN.ZAK", "B�.ZAK", "BEISPIEL.ZAK", umlaut, euro};
            for (int i = 0; i < 6; ++i)
                EXPECT_NE(terminal.rowUtf8(at.y + i).find(shown[i]), std::string::npos) << terminal.rowUtf8(at.y + i);
        })
        .key(term::kbEsc);
    EXPECT_EQ(choose(), "");
}

TEST_F(HostNamesInTheChooser, APickedOrTypedNameIsThatFile) {
    struct Case {
        const char* how;
        // Queues the keys that choose the file; it runs before the chooser is opened.
        std::function<void(term::Script&)> pick;
        std::string expected;  // the file's host name
    };
    // Makes a case that steps down the file list; the number is the index in the sorted list, so 5
    // is the euro name and 0 the CJK one. It is captured by value because the returned function
    // outlives this call.
    auto picked = [](int downs) {
        return [downs](term::Script& s) {
            s.key(term::kbTab);
            for (int i = 0; i < downs; ++i) s.key(term::kbDown);
            s.key(term::kbEnter);
        };
    };
    const Case cases[] = {
        {"the euro name from the list", picked(5), euro},
        {"the CJK name from the list", picked(0), cjk},
        {"the bad byte from the list", picked(2), badByte},
        {"the euro name typed", [&](term::Script& s) { s.key(term::kbCtrlY).typeUtf8(euro + "\r"); }, euro},
        {"the CP437 name typed", [](term::Script& s) { s.key(term::kbCtrlY).typeText("BÜCHER.ZAK\r"_cp); }, umlaut},
    };
    for (const Case& c : cases) {
        // The keys must be on the script before choose(), which does not return until the dialog
        // has ended.
        c.pick(script());
        const std::string path = choose();
        // The path carries the host's own spelling, also where the name was typed in CP437.
        EXPECT_EQ(path, "C:\\" + c.expected) << c.how;
        // Turning the path into a host path must lead to the very file made in SetUp, not to one
        // with question marks in its name.
        EXPECT_EQ(host::hostPath(path, host::NameForm::host), drives->base + "/c/" + c.expected) << c.how;
        EXPECT_TRUE(tones.empty()) << c.how;
    }
}

TEST_F(HostNamesInTheChooser, AQuestionMarkStandsForOneWholeCharacter) {
    // The euro sign takes three bytes in UTF-8, yet a single question mark has to cover it;
    // matching byte by byte would leave the list empty.
    script()
        .key(term::kbCtrlY)
        .typeText("Preis?.ZAK\r")
        .call([&] { EXPECT_EQ(open().fileList->items(), Strings{euro}); })
        .key(term::kbCtrlY)
        .typeText("??.ZAK\r")
        // A byte that is no UTF-8 is one character too.
        .call([&] {
            // Both names have two characters before the dot: the CJK one in six bytes, the other
            // as B and the stray byte.
            EXPECT_EQ(open().fileList->items(), (Strings{cjk, badByte}));
        })
        .key(term::kbEsc);
    EXPECT_EQ(choose(), "");
}

}  // namespace
}  // namespace dialogs
