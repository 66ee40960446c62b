// The file dialog on a prepared tree: what it lists and in which order, the information
// line, typed patterns and directories, each error box, the full list, the result and the
// history shared by number.
#include "ui/file_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "dir_tree_fixture.h"
#include "host/drive_state.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/file_list.h"
#include "ui/input_line.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

using namespace cp437::literals;

// The stock box is 40 x 9, centred on the 80 x 23 desktop: screen rows 8 ... 16, columns 20 ... 59.
constexpr int boxTitleRow = 8, boxTextRow = 10, boxTextColumn = 23;

// A list row: a blank, the text, blanks to the width.
std::string padded(const std::string& text, size_t width) {
    std::string s = " " + text;
    s.resize(width, ' ');
    return s;
}

std::vector<std::string> listTexts(const FileList& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.range(); ++i) texts.push_back(list.getText(i));
    return texts;
}

class FileDialogTest : public uitest::DirTreeFixture {
protected:
    // Runs a dialog with load and help buttons; check sees it while it runs (after the keys
    // already scripted).
    uint16_t run(const std::string& wildcard = "*.*", uint16_t options = fdOpenButton | fdHelpButton,
                 uint8_t history = 100) {
        auto d = std::make_unique<FileDialog>(wildcard, "Datei zum Editieren laden", "~N~ame", options, history);
        dialog = d.get();
        return app->desktop()->execAndDestroy(std::move(d), [&](FileDialog& f, uint16_t) { result = f.fileName(); });
    }
    // Checks, while the stock box is up, its title and text, and closes it with its O~K~.
    void expectBox(const std::string& title, const std::string& text) {
        script()
            .call([this, title, text] {
                const std::string top = row(boxTitleRow).substr(20, 40);
                EXPECT_NE(top.find(" " + title + " "), std::string::npos) << top;
                EXPECT_EQ(boxText(), text);
            })
            .key(term::kbEnter);
    }

    // The box's text rows (35 columns from row 10, wrapped at blanks), joined again.
    std::string boxText() {
        std::string joined;
        for (int y = boxTextRow; y < boxTextRow + 4; ++y) {
            std::string part = row(y).substr(boxTextColumn, 35);
            part.erase(part.find_last_not_of(' ') + 1);
            if (part.empty()) continue;
            joined += (joined.empty() ? "" : " ") + part;
        }
        return joined;
    }

    FileDialog* dialog = nullptr;
    std::string result;
};

TEST_F(FileDialogTest, ListsFilesThenParentAndDirectoriesSortedWithoutHiddenEntries) {
    const FileListing all = readFileListing("C:\\TEXT", "*.*");
    std::vector<std::string> texts;
    for (const FileEntry& e : all.entries) texts.push_back(fileEntryText(e, '\\'));
    EXPECT_EQ(texts, (std::vector<std::string>{"alpha.doc", "BRIEF.TXT", "notiz.txt", "..\\", "ALT\\", "neu\\"}));
    EXPECT_FALSE(all.tooMany);

    const FileListing txt = readFileListing("C:\\TEXT", "*.TXT");
    texts.clear();
    for (const FileEntry& e : txt.entries) texts.push_back(fileEntryText(e, '\\'));
    EXPECT_EQ(texts, (std::vector<std::string>{"BRIEF.TXT", "notiz.txt", "..\\", "ALT\\", "neu\\"}));
}

TEST_F(FileDialogTest, ARootListsTheDrivesInsteadOfAParent) {
    const FileListing root = readFileListing("C:\\", "*.*");
    std::vector<std::string> texts;
    for (const FileEntry& e : root.entries) texts.push_back(fileEntryText(e, '\\'));
    EXPECT_EQ(texts, (std::vector<std::string>{"TEXT\\", "C:\\", "D:\\"}));
}

TEST_F(FileDialogTest, InformationLinesForAFileADirectoryAndADrive) {
    const FileListing all = readFileListing("C:\\TEXT", "*.*");
    auto find = [&](const std::string& name) {
        for (const FileEntry& e : all.entries)
            if (e.name == name) return e;
        ADD_FAILURE() << name;
        return FileEntry{};
    };
    //                   name 12       size 10         day  month year    time
    EXPECT_EQ(fileInfoLine(find("BRIEF.TXT")), " BRIEF.TXT    1234        5. Mär 1993  14:07");  // UTF-8
    EXPECT_EQ(fileInfoLine(find("ALT")), " ALT          Verzeichnis  1. Dez 2026   9:05");
    EXPECT_EQ(fileInfoLine(FileEntry{"D:", FileEntry::Kind::drive, 0, {}}), " D:\\          Verzeichnis");
}

TEST_F(FileDialogTest, MonthAbbreviations) {
    const std::string_view expected[] = {"Jan", "Feb", "Mär"_cp, "Apr", "Mai", "Jun",
                                         "Jul", "Aug", "Sep",    "Okt", "Nov", "Dez"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(monthAbbreviation(m), expected[m - 1]) << m;
}

TEST_F(FileDialogTest, DrawsNameLineListPaneAndButtons) {
    // Centred: the 49 x 20 dialog stands at desktop (15, 1), screen rows 2 ... 21.
    script().call([&] {
        EXPECT_EQ(dialog->getBounds(), Rect(15, 1, 64, 21));
        EXPECT_NE(textAt(*dialog, 0, 0, 49).find(" Datei zum Editieren laden "), std::string::npos);
        EXPECT_EQ(textAt(*dialog, 2, 2, 5), " Name");
        EXPECT_EQ(textAt(*dialog, 3, 3, 5), " *.* ");
        EXPECT_EQ(textAt(*dialog, 2, 5, 9), " Dateien ");
        const char* rows[] = {"alpha.doc", "BRIEF.TXT", "notiz.txt", "..\\", "ALT\\", "neu\\", ""};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(textAt(*dialog, 3, 6 + i, 30), padded(rows[i], 30)) << i;
        // Buttons: an 11-cell face and the shadow's half block.
        EXPECT_EQ(textAt(*dialog, 35, 3, 12), "   Laden   ▄"_cp);
        EXPECT_EQ(textAt(*dialog, 35, 5, 12), "  Abbruch  ▄"_cp);
        EXPECT_EQ(textAt(*dialog, 35, 7, 12), "   Hilfe   ▄"_cp);
        EXPECT_EQ(textAt(*dialog, 1, 17, 16), " C:\\TEXT\\*.*    ");
        EXPECT_EQ(textAt(*dialog, 1, 18, 24), " alpha.doc    1         ");
    });
    // Into the list and down to BRIEF.TXT: the pane and the name line follow.
    script().key(term::kbTab).key(term::kbDown).call([&] {
        EXPECT_EQ(textAt(*dialog, 1, 18, 44), " BRIEF.TXT    1234        5. Mär 1993  14:07"_cp);
        EXPECT_EQ(dialog->nameLine()->text(), "BRIEF.TXT");
    });
    script().keys({term::kbDown, term::kbDown, term::kbDown}).call([&] {
        EXPECT_EQ(textAt(*dialog, 1, 18, 45), " ALT          Verzeichnis  1. Dez 2026   9:05");
        EXPECT_EQ(dialog->nameLine()->text(), "ALT\\*.*");
    });
    script().key(term::kbEsc);
    EXPECT_EQ(run(), cmCancel);
    EXPECT_EQ(result, "");
}

TEST_F(FileDialogTest, OnlyTheChosenButtonsAppearAndTheFirstOfLoadAndOKIsTheDefault) {
    script()
        .call([&] {
            EXPECT_EQ(textAt(*dialog, 35, 3, 12), "    OK     ▄"_cp);
            EXPECT_EQ(textAt(*dialog, 35, 5, 12), " Ersetzen  ▄"_cp);
            EXPECT_EQ(textAt(*dialog, 35, 7, 12), " Entfernen ▄"_cp);
            EXPECT_EQ(textAt(*dialog, 35, 9, 12), "  Abbruch  ▄"_cp);
        })
        .typeText("neu.txt\r");
    EXPECT_EQ(run("*.*", fdOKButton | fdReplaceButton | fdClearButton), cmOK);
    EXPECT_EQ(result, "C:\\TEXT\\neu.txt");
}

TEST_F(FileDialogTest, ATypedPatternListsAgainAndKeepsTheDialogOpen) {
    script().typeText("*.TXT\r").call([&] {
        EXPECT_EQ(dialog->wildcard(), "*.TXT");
        EXPECT_EQ(listTexts(*dialog->fileList()),
                  (std::vector<std::string>{"BRIEF.TXT", "notiz.txt", "..\\", "ALT\\", "neu\\"}));
        EXPECT_EQ(dialog->nameLine()->text(), "*.TXT");
        EXPECT_EQ(textAt(*dialog, 1, 17, 14), " C:\\TEXT\\*.TXT");
    });
    // A pattern with a directory lists there.
    script().typeText("D:\\*.DOC\r").call([&] {
        EXPECT_EQ(dialog->directory(), "D:\\");
        EXPECT_EQ(dialog->wildcard(), "*.DOC");
        EXPECT_EQ(listTexts(*dialog->fileList()), (std::vector<std::string>{"C:\\", "D:\\"}));
    });
    script().key(term::kbEsc);
    EXPECT_EQ(run(), cmCancel);
}

TEST_F(FileDialogTest, DirectoriesAreEnteredFromTheListAndFromTheNameLine) {
    // Tab into the list, down to ALT\ (files first), Enter.
    script().key(term::kbTab).keys({term::kbDown, term::kbDown, term::kbDown, term::kbDown}).key(term::kbEnter);
    script().call([&] {
        EXPECT_EQ(dialog->directory(), "C:\\TEXT\\ALT");
        EXPECT_EQ(listTexts(*dialog->fileList()), (std::vector<std::string>{"..\\"}));
    });
    // ".." from the list goes back up.
    script().key(term::kbEnter).call([&] { EXPECT_EQ(dialog->directory(), "C:\\TEXT"); });
    // Typed: a directory name, then "..", then a drive.
    script().key(term::kbShiftTab).typeText("neu\r").call([&] { EXPECT_EQ(dialog->directory(), "C:\\TEXT\\neu"); });
    script().typeText("..\r").call([&] { EXPECT_EQ(dialog->directory(), "C:\\TEXT"); });
    script().typeText("D:\r").call([&] { EXPECT_EQ(dialog->directory(), "D:\\"); });
    script().key(term::kbEsc);
    EXPECT_EQ(run(), cmCancel);
    EXPECT_EQ(host::currentDirectory(), "C:\\TEXT");  // browsing never moved the program
}

TEST_F(FileDialogTest, ADoubleClickEntersADirectoryOrChoosesAFile) {
    // The list's rows start at screen (19, 8): the dialog at desktop (15, 1), the list at (3, 6).
    script().mouseDoubleClick(20, 8 + 4).call([&] { EXPECT_EQ(dialog->directory(), "C:\\TEXT\\ALT"); });
    script().mouseDoubleClick(20, 8).call([&] { EXPECT_EQ(dialog->directory(), "C:\\TEXT"); });
    script().mouseDoubleClick(20, 8 + 2);
    EXPECT_EQ(run(), cmFileOpen);
    EXPECT_EQ(result, "C:\\TEXT\\notiz.txt");
}

TEST_F(FileDialogTest, EnterOnAFileInTheListChoosesIt) {
    script().key(term::kbTab).key(term::kbDown).key(term::kbEnter);
    EXPECT_EQ(run(), cmFileOpen);
    EXPECT_EQ(result, "C:\\TEXT\\BRIEF.TXT");
}

TEST_F(FileDialogTest, TypedNamesGiveTheirFullNames) {
    struct Case {
        const char* typed;
        const char* full;
    } cases[] = {
        {"brief.txt", "C:\\TEXT\\BRIEF.TXT"},  // an existing file's spelling
        {"  neu.txt  ", "C:\\TEXT\\neu.txt"},
        {"ALT\\x.txt", "C:\\TEXT\\ALT\\x.txt"},
        {"neu/y.txt", "C:\\TEXT\\neu\\y.txt"},
        {"\\z.txt", "C:\\z.txt"},
        {"D:\\w.txt", "D:\\w.txt"},
    };
    for (const Case& c : cases) {
        script().typeText(std::string(c.typed) + "\r");
        EXPECT_EQ(run(), cmFileOpen) << c.typed;
        EXPECT_EQ(result, c.full) << c.typed;
    }
    // A host path outside every drive stays one.
    script().typeText(base + "/other/q.txt\r");
    EXPECT_EQ(run(), cmFileOpen);
    EXPECT_EQ(result, base + "/other/q.txt");
}

TEST_F(FileDialogTest, BadNamesAreReportedInErrorBoxesAndTheDialogStays) {
    struct Case {
        const char* typed;
        const char* text;
    } cases[] = {
        {"Q:\\x.txt", invalidDriveText},     // unmapped drive
        {"1:x.txt", invalidDriveText},       // no drive letter
        {"GIBTS\\x.txt", invalidDriveText},  // missing directory
        {"GIBTS\\", invalidDriveText},      {"GIBTS\\*.*", invalidDriveText},
        {"a<b.txt", invalidFileNameText},   {"a|b", invalidFileNameText},
        {"   ", invalidFileNameText},       {"C:x/y", invalidFileNameText},  // a drive name takes only backslashes
    };
    for (const Case& c : cases) {
        script().key(term::kbCtrlY).typeText(std::string(c.typed) + "\r");
        expectBox("Error", c.text);
        script().call([&] { EXPECT_EQ(dialog->directory(), "C:\\TEXT") << c.typed; });
    }
    script().key(term::kbEsc);
    EXPECT_EQ(run(), cmCancel);
    EXPECT_EQ(result, "");
}

TEST_F(FileDialogTest, AFullListIsReportedInAWarningBox) {
    fs::create_directories(base + "/c/VIEL/UNTER");
    for (size_t i = 0; i <= fileListCapacity; ++i) makeFile("c/VIEL/f" + std::to_string(i), "");
    expectBox("Warning", tooManyFilesText);
    script().call([&] {
        const auto texts = listTexts(*dialog->fileList());
        ASSERT_EQ(texts.size(), fileListCapacity);
        // Files give way, so the way up and the subdirectory stay.
        EXPECT_EQ(texts[texts.size() - 2], "..\\");
        EXPECT_EQ(texts.back(), "UNTER\\");
        EXPECT_EQ(texts.front(), "f0");
    });
    script().key(term::kbEsc);
    EXPECT_EQ(run("C:\\VIEL\\*.*"), cmCancel);

    // Entering it from a running dialog warns as well.
    script().typeText("C:\\VIEL\r");
    expectBox("Warning", tooManyFilesText);
    script().key(term::kbEsc);
    EXPECT_EQ(run(), cmCancel);
}

TEST_F(FileDialogTest, AStartingDirectoryOutsideEveryDriveListsWithHostSeparators) {
    script()
        .call([&] {
            EXPECT_EQ(dialog->directory(), base + "/other");
            EXPECT_EQ(listTexts(*dialog->fileList()), (std::vector<std::string>{"../", "sub/"}));
        })
        .key(term::kbEsc);
    EXPECT_EQ(run(base + "/other/*.*"), cmCancel);
}

// Names CP437 cannot spell are listed, shown and given back as the host's bytes: in the list
// as their characters (a wide one in two cells, a bad byte as the replacement glyph), sorted
// by Unicode case, and the one chosen is that very file, '?' in its name or not.
TEST_F(FileDialogTest, NamesOfAnyBytesAreListedShownAndChosenAsThemselves) {
    for (const char* name : {"Preis€.txt", "日本.txt", "bad\xff.txt", "Übung.txt", "wer?.txt"})
        makeFile(std::string("c/TEXT/") + name, "x");
    const FileListing all = readFileListing("C:\\TEXT", "*.txt");
    std::vector<std::string> texts;
    for (const FileEntry& e : all.entries) texts.push_back(fileEntryText(e, '\\'));
    EXPECT_EQ(texts, (std::vector<std::string>{"bad\xff.txt", "BRIEF.TXT", "notiz.txt", "Preis€.txt", "wer?.txt",
                                               "Übung.txt", "日本.txt", "..\\", "ALT\\", "neu\\"}));
    EXPECT_EQ(fileInfoLine(all.entries[6]).substr(0, 17), " 日本.txt     1") << "twelve columns for the name";

    struct Pick {
        int downs;
        const char* shown;  // the list row as UTF-8
        const char* name;
    };
    const Pick picks[] = {
        {0, " bad�.txt", "bad\xff.txt"},
        {3, " Preis€.txt", "Preis€.txt"},
        {4, " wer?.txt", "wer?.txt"},
        {6, " 日本.txt", "日本.txt"},
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.name);
        // Into the list, then down to the entry (one further and back: each step shows the
        // focused name in the name line).
        script().key(term::kbTab);
        for (int i = 0; i <= p.downs; ++i) script().key(term::kbDown);
        script().key(term::kbUp);
        script().call([&] {
            const Point g = dialog->fileList()->makeGlobal({0, p.downs});
            EXPECT_NE(terminal.rowUtf8(g.y).find(p.shown), std::string::npos) << terminal.rowUtf8(g.y);
            EXPECT_EQ(dialog->nameLine()->text(), p.name);
        });
        script().key(term::kbEnter);
        EXPECT_EQ(run("*.txt"), cmFileOpen);
        EXPECT_EQ(result, std::string("C:\\TEXT\\") + p.name);
    }
}

// The name line takes what a CP437 line refuses: € and 中 go in as UTF-8.
TEST_F(FileDialogTest, ANameTypedWithCharactersCP437LacksGivesThatName) {
    script().key(term::kbCtrlY).typeUtf8("Preis€ 中.txt").key(term::kbEnter);
    EXPECT_EQ(run(), cmFileOpen);
    EXPECT_EQ(result, "C:\\TEXT\\Preis€ 中.txt");
}

TEST_F(FileDialogTest, HistoryIsSharedByNumber) {
    script().typeText("neu.txt\r");
    EXPECT_EQ(run("*.*", fdOKButton, 101), cmOK);
    // Another dialog of list 101 offers the name; list 100 has nothing of it.
    script().key(term::kbCtrlY).key(term::kbDown).call([&] { EXPECT_TRUE(onScreen(" neu.txt ")); }).key(term::kbEnter);
    script().call([&] { EXPECT_EQ(dialog->nameLine()->text(), "neu.txt"); }).key(term::kbEsc);
    EXPECT_EQ(run("*.*", fdOKButton, 101), cmCancel);
    EXPECT_EQ(historyCount(100), 0);
    EXPECT_EQ(historyStr(101, 0), "neu.txt");
}

TEST_F(FileDialogTest, SetFileNameStartsTheNameLineWithIt) {
    auto d = std::make_unique<FileDialog>("*.*", "Speichere Datei als", "~N~ame", fdOKButton, 101);
    d->setFileName("C:\\TEXT\\notiz.txt");
    std::string name;
    script().key(term::kbEnter);
    EXPECT_EQ(app->desktop()->execAndDestroy(std::move(d), [&](FileDialog& f, uint16_t) { name = f.fileName(); }),
              cmOK);
    EXPECT_EQ(name, "C:\\TEXT\\notiz.txt");
}

}  // namespace
