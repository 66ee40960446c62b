// zak's note pad on NOTIZ.TXT: opened by F4 and the menu item, and its failures shown as
// file errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/clock.h"
#include "host/file_bytes.h"
#include "host/file_size_limit.h"
#include "host/scratch_directory.h"
#include "labelcore/note_pad_requests.h"
#include "labelcore/zak_program.h"
#include "shell/shell_declarations.h"
#include "terminal/headless_terminal.h"
#include "text/cp437_literal.h"

namespace labelcore {
namespace {

namespace fs = std::filesystem;
using namespace cp437::literals;

using hosttest::contents;
using hosttest::put;

// Notes every wait (a tone is the bell and then its length waited out).
class NotingClock : public host::Clock {
public:
    explicit NotingClock(term::HeadlessTerminal& t) : t_(t) {}
    // Time and date come from the terminal's own clock, so the program sees the same time as
    // without this class in between.
    int64_t monotonicMs() override { return t_.clock().monotonicMs(); }
    host::LocalTime now() override { return t_.clock().now(); }
    void sleepMs(int ms) override {
        // Noted and then passed on, so the terminal's clock still moves forward by the wait.
        waits.push_back(ms);
        t_.clock().sleepMs(ms);
    }
    // In the order they were asked for, in milliseconds. It grows over the whole run unless a test
    // clears it.
    std::vector<int> waits;

private:
    term::HeadlessTerminal& t_;
};

const std::string question = "Soll die Änderung abgespeichert werden ?"_cp.data();

// Runs the whole program on a headless terminal. A test first queues keys, texts and checks in the
// script; runZak() then plays them in that order. The checks therefore run inside runZak(), and
// what they capture by reference must live until it returns.
class ZakNotePad : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetShell();
        // The note pad opens NOTIZ.TXT in the current directory, and the tests rely on that being
        // this one.
        dir = scratch.emplace("zak_notes").path();
        host::setClock(&clock);
    }
    void TearDown() override {
        // The clock is a member of the fixture and goes away with it, so it must not stay
        // installed.
        host::setClock(nullptr);
        scratch.reset();
        // Left over only if a test stopped between moving the directory away and moving it back.
        fs::remove_all(moved());
        shell::resetShell();
    }
    // A sibling of the scratch directory, outside it, since it takes the place of the directory
    // itself.
    fs::path moved() const { return dir.string() + ".moved"; }
    // Past the start-up box.
    term::Script& started() { return t.script().key(term::kbEnter); }
    // Queues the check behind the keys given so far; it does not run here.
    term::Script& then(std::function<void()> check) { return t.script().call(std::move(check)); }
    void expectOnScreen(const std::string& text) { EXPECT_TRUE(t.screenContains(text)) << text << "\n" << t.dump(); }
    // The text lines of the box titled FEHLER, trimmed, down to its button.
    std::vector<std::string> errorBoxLines() const {
        // No box on the screen gives an empty list, which callers can tell from a box with text.
        int x = 0, y = 0;
        if (!t.findText(" FEHLER ", &x, &y)) return {};
        while (x > 0 && t.charAt(x, y) != 0xC9) --x;  // the title is centred: back to the corner
        std::vector<std::string> lines;
        // 0xC9 is the upper left corner and 0xBA the upright of a double frame in CP437. The walk
        // goes down the left edge as long as the frame lasts.
        for (int row = y + 1; row < t.rows() && t.charAt(x, row) == 0xBA; ++row) {
            // A row has one CP437 byte for each column, so a screen column is also an index into
            // the string.
            const std::string whole = t.rowText(row);
            const int column = x + 1;
            const size_t left = static_cast<size_t>(column);
            // Cut at the next upright, the box's right edge, so that what stands beside the box on
            // the screen is left out.
            std::string line = whole.substr(left, whole.find('\xBA', left) - left);
            if (line.find(" OK ") != std::string::npos) break;
            const size_t a = line.find_first_not_of(' '), b = line.find_last_not_of(' ');
            // Blank rows are dropped, so the expected lists hold only the lines with text.
            if (a != std::string::npos) lines.push_back(line.substr(a, b - a + 1));
        }
        return lines;
    }
    // The note pad's title on its frame, active (double line) or behind a box (single line).
    bool notePadShown() const { return t.screenContains("═ Notizblatt ═"_cp) || t.screenContains("─ Notizblatt ─"_cp); }
    // The full name shown for NOTIZ.TXT: whatever the current directory is called.
    bool showsNotesFile(const std::vector<std::string>& lines) const {
        // The name may end with either separator, depending on how it is shown. The size is tested
        // first because compare() throws when its position lies past the end of the string.
        for (const std::string& l : lines)
            if (l.size() >= 10 && l.compare(l.size() - 10, 10, "/NOTIZ.TXT") == 0) return true;
        for (const std::string& l : lines)
            if (l.size() >= 10 && l.compare(l.size() - 10, 10, "\\NOTIZ.TXT") == 0) return true;
        return false;
    }

    // Must stand before the clock, which is built from it and keeps a reference to it.
    term::HeadlessTerminal t;
    NotingClock clock{t};
    // Optional, so that SetUp() creates the directory and TearDown() removes it at a fixed point.
    std::optional<hosttest::ScratchDirectory> scratch;
    fs::path dir;
};

// Edits the file twice in one run, once by key and once by menu. The typed text goes in at the
// beginning, so the second edit also shows that the first was saved.
TEST_F(ZakNotePad, F4AndTheMenuItemEditNotizTxtOfTheCurrentDirectory) {
    put(dir / "NOTIZ.TXT", "Termine\r\n");
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        std::string typed;
    };
    const Case cases[] = {
        {"F4", {term::kbF4}, "Montag "},
        {"Option, Notizen", {term::kbAltO, 'n'}, "Dienstag "},
    };
    started();
    for (const Case& c : cases) {
        // The checks refer to the case by reference; the array outlives runZak(), so that holds
        // when they run.
        for (uint16_t k : c.keys) t.script().key(k);
        then([&] {
            EXPECT_TRUE(notePadShown()) << t.dump();
            EXPECT_FALSE(t.screenContains(" FEHLER ")) << c.what;
        });
        // Alt-S saves and closes without a question.
        t.script().typeText(c.typed).key(term::kbAltS).call([&] {
            EXPECT_FALSE(notePadShown()) << c.what << t.dump();
        });
    }
    t.script().key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
    EXPECT_EQ(contents(dir / "NOTIZ.TXT"), "Dienstag Montag Termine\r\n");
    // The backup holds the text before the last save, not the one the run began with.
    EXPECT_EQ(contents(dir / "NOTIZ.BAK"), "Montag Termine\r\n");
    EXPECT_EQ(t.bellCount(), 0);
}

// Esc brings up the question though nothing was typed, and "n" closes the note pad without
// writing.
TEST_F(ZakNotePad, CancellingAsksEvenWithoutAChange) {
    started().key(term::kbF4).key(term::kbEsc).call([&] { expectOnScreen(question); }).key('n');
    t.script().key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
    EXPECT_FALSE(fs::exists(dir / "NOTIZ.TXT")) << "Nein leaves a missing file missing";
}

TEST_F(ZakNotePad, AFileThatCannotBeOpenedIsAFileErrorAndNoNotePad) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        // The lines as errorBoxLines() gives them, trimmed and without blank ones.
        std::vector<std::string> lines;  // the name line is checked apart
        // Whether the box shows the file's name as its second line; the message about the length
        // does not.
        bool namesFile;
    };
    const Case cases[] = {
        {"a directory called NOTIZ.TXT",
         [&] { fs::create_directory(dir / "NOTIZ.TXT"); },
         {"Die Datei", "konnte nicht gelesen werden.", "Das Notizblatt bleibt geschlossen.",
          "Das ist ein Verzeichnis."},
         true},
        {"longer than the editor holds",
         [&] { put(dir / "NOTIZ.TXT", std::string(70000, 'x')); },
         {"Der Text ist zu lang für das Notizblatt !"_cp.data(), "Es faßt höchstens 65520 Zeichen."_cp.data()},
         false},
    };
    started();
    for (const Case& c : cases) {
        then([&] {
            // Takes away what the previous case left; the directory of the first case would
            // otherwise stand in the way of the file of the second.
            fs::remove_all(dir / "NOTIZ.TXT");
            c.prepare();
            // Only the waits from here on belong to this case's box.
            clock.waits.clear();
        });
        t.script().key(term::kbF4).call([&] {
            std::vector<std::string> lines = errorBoxLines();
            ASSERT_FALSE(lines.empty()) << c.what << t.dump();
            EXPECT_EQ(showsNotesFile(lines), c.namesFile) << c.what << t.dump();
            // The name depends on the scratch directory, so it is checked by its ending and then
            // taken out: "Die Datei", name, "konnte nicht gelesen werden." becomes two lines.
            if (c.namesFile) lines.erase(lines.begin() + 1);
            EXPECT_EQ(lines, c.lines) << c.what;
            ASSERT_FALSE(clock.waits.empty());
            EXPECT_EQ(clock.waits.front(), 200) << "the file error tone first";
            EXPECT_FALSE(notePadShown()) << c.what;
        });
        // After the box is closed there must be no empty note pad behind it either.
        t.script().key(term::kbEnter).call([&] {
            EXPECT_FALSE(t.screenContains(" FEHLER ")) << c.what << t.dump();
            EXPECT_FALSE(notePadShown()) << c.what << t.dump();
        });
    }
    t.script().key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
    // The second case ran last, so its 70000 characters are what must still be there.
    EXPECT_EQ(contents(dir / "NOTIZ.TXT").size(), 70000u) << "left as it was";
    // One tone for each of the two boxes.
    EXPECT_EQ(t.bellCount(), 2);
}

TEST_F(ZakNotePad, APasteWithALetterCp437LacksIsRefusedWholeWithAnErrorBox) {
    put(dir / "NOTIZ.TXT", "alt\r\n");
    // The euro sign is missing from CP437 while the other letters are there. The paste must not go
    // in partly, so neither "Grüße 5 " nor "zwei" may arrive.
    started().key(term::kbF4).paste("Grüße 5 €\nzwei").call([&] {
        EXPECT_EQ(errorBoxLines(),
                  (std::vector<std::string>{"Der Text enthält Zeichen,"_cp.data(), "die es im Notizblatt nicht gibt.",
                                            "Nichts wurde eingefügt."_cp.data()}))
            << t.dump();
    });
    // a paste of letters it has goes in whole, its line end as CR LF
    t.script().key(term::kbEnter).paste("Grüße\n").key(term::kbAltS);
    t.script().key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
    // Holds only the second paste, in front of the old text, which shows that nothing of the
    // refused one was kept.
    EXPECT_EQ(contents(dir / "NOTIZ.TXT"), "Grüße\r\nalt\r\n"_cp);
    EXPECT_EQ(t.bellCount(), 1);
}

// The editor keeps the note pad's name as the host spells it; zak's box shows it in CP437,
// so a directory called Übung reads as such there, not as its UTF-8 bytes.
TEST_F(ZakNotePad, TheNameInAFileErrorIsShownInCP437) {
    const fs::path umlaut = dir / "Übung";
    // A directory in the file's place makes opening fail whoever runs the test, and the box then
    // shows the full name with "Übung" in it.
    fs::create_directories(umlaut / "NOTIZ.TXT");
    // The current directory belongs to the process, so it is set back at the end, before the
    // scratch directory is removed.
    fs::current_path(umlaut);
    started().key(term::kbF4).call([&] {
        std::string joined;
        // Joined because a long path may be broken over several lines of the box, even within
        // "Übung".
        for (const std::string& line : errorBoxLines()) joined += line;
        EXPECT_NE(joined.find("Übung"_cp), std::string::npos) << t.dump();
        // 0xC3 is the first byte of "Ü" in UTF-8; in the box it would mean that the name was not
        // converted.
        EXPECT_EQ(joined.find("\xC3"), std::string::npos) << t.dump();
    });
    t.script().key(term::kbEnter).key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
    fs::current_path(dir);
}

TEST_F(ZakNotePad, TypingPastTheLimitIsRefusedWithTheTooLongMessage) {
    // Exactly the most the note pad holds: the file still opens, and the one letter typed next is
    // too many.
    put(dir / "NOTIZ.TXT", std::string(65520, 'x'));
    started().key(term::kbF4).call([&] { EXPECT_TRUE(notePadShown()) << t.dump(); }).typeText("y").call([&] {
        EXPECT_EQ(errorBoxLines(), (std::vector<std::string>{"Der Text ist zu lang für das Notizblatt !"_cp.data(),
                                                             "Es faßt höchstens 65520 Zeichen."_cp.data()}))
            << t.dump();
        EXPECT_TRUE(notePadShown()) << "behind the box";
    });
    t.script().key(term::kbEnter).call([&] {
        EXPECT_FALSE(t.screenContains(" FEHLER ")) << t.dump();
        EXPECT_TRUE(notePadShown()) << t.dump();
    });
    // Saving still works after the refusal, and the file must come out without the "y".
    t.script().key(term::kbAltS).key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
    EXPECT_EQ(contents(dir / "NOTIZ.TXT"), std::string(65520, 'x'));
    EXPECT_EQ(t.bellCount(), 1);
}

// Lets saving fail three times in one run, by key and through the question with the directory
// gone, then by key with too little room. The text has to survive each failure, and a last save
// has to succeed.
TEST_F(ZakNotePad, AFailedSaveIsAFileErrorAndTheTextStaysOpen) {
    put(dir / "NOTIZ.TXT", "alt\r\n");
    // Named first: clang-tidy 14 crashes on a "..."_cp inside a vector's braces.
    constexpr std::string_view checkDirectory = "Verzeichnis überprüfen !"_cp;
    constexpr std::string_view tooLarge = "Die Datei würde zu groß."_cp;
    // The expected lines leave out the file's name, which expectBox checks on its own.
    const std::vector<std::string> createLines{"Die Datei", "konnte nicht angelegt werden.",
                                               std::string(checkDirectory), "Der Text bleibt im Notizblatt.",
                                               "Ein Teil des Namens ist kein Verzeichnis."};
    const std::vector<std::string> writeLines{"Die Datei", "konnte nicht geschrieben werden.",
                                              "Der Text bleibt im Notizblatt.", std::string(tooLarge)};
    // Declared out here because one check sets the limit and a later one lifts it.
    std::optional<hosttest::FileSizeLimit> limit;
    auto expectBox = [&](const std::vector<std::string>& expected) {
        std::vector<std::string> lines = errorBoxLines();
        // One line more than expected, for the name, which is the second line of the box.
        ASSERT_EQ(lines.size(), expected.size() + 1) << t.dump();
        EXPECT_TRUE(showsNotesFile(lines)) << t.dump();
        lines.erase(lines.begin() + 1);
        EXPECT_EQ(lines, expected);
        ASSERT_FALSE(clock.waits.empty());
        // The last wait and not the first, since the waits of the earlier boxes are still in the
        // list.
        EXPECT_EQ(clock.waits.back(), 200) << "the file error tone";
        EXPECT_TRUE(notePadShown()) << "behind the box";
    };
    auto expectTextOpen = [&] {
        EXPECT_FALSE(t.screenContains(" FEHLER ")) << t.dump();
        EXPECT_TRUE(notePadShown()) << t.dump();
        expectOnScreen("neu alt");
    };
    // The directory goes away while the note pad is open (a regular file takes its name):
    // no file can be made there, whoever runs the test.
    started().key(term::kbF4).typeText("neu ").call([&] {
        // The open note pad keeps the path it was opened with; with a regular file at the
        // directory's place, that path leads nowhere.
        fs::rename(dir, moved());
        put(dir, "kein Verzeichnis");
    });
    t.script().key(term::kbAltS).call([&] { expectBox(createLines); }).key(term::kbEnter).call(expectTextOpen);
    // The same through the question.
    t.script().key(term::kbEsc).key('j').call([&] { expectBox(createLines); }).key(term::kbEnter).call(expectTextOpen);
    // The directory is back, but the disk fills up while writing (a file size limit
    // stands in for it).
    then([&] {
        // The regular file has to go first, as a directory cannot be renamed onto it.
        fs::remove(dir);
        fs::rename(moved(), dir);
        // Two bytes are less than the nine of "neu alt\r\n", so the write breaks off part of the
        // way.
        limit.emplace(2);
    });
    t.script().key(term::kbAltS).call([&] {
        // Lifted before anything else, so that neither the checks nor a test report written to a
        // file run under the limit.
        limit.reset();
        expectBox(writeLines);
        EXPECT_EQ(contents(dir / "NOTIZ.TXT"), "alt\r\n") << "the file keeps its old text";
    });
    t.script().key(term::kbEnter).call(expectTextOpen).key(term::kbAltS).call([&] {
        EXPECT_FALSE(notePadShown()) << t.dump();
    });
    t.script().key(term::kbAltX);
    EXPECT_EQ(runZak(t), 0);
    // Does nothing after a normal run; it lifts the limit if the check that does so was never
    // reached.
    limit.reset();
    EXPECT_EQ(contents(dir / "NOTIZ.TXT"), "neu alt\r\n");
    // The backup comes from the save that succeeded; the failed ones must not have put anything
    // else there.
    EXPECT_EQ(contents(dir / "NOTIZ.BAK"), "alt\r\n");
    // Two failures to create the file and one to write it, each with one tone.
    EXPECT_EQ(t.bellCount(), 3);
}

TEST(NotePadErrorTexts, OnlyTheFourFailuresAndARefusedPasteShowSomething) {
    // An empty text means that there is no error to show: these requests are questions or belong
    // to searching.
    EXPECT_EQ(notePadErrorText(editor::reqSaveModified, "C:\\NOTIZ.TXT"), "");
    EXPECT_EQ(notePadErrorText(editor::reqAskFind, ""), "");
    EXPECT_EQ(notePadErrorText(editor::reqSearchFailed, ""), "");
    EXPECT_EQ(notePadErrorText(editor::reqCharacterMissing, ""),
              "Der Text enthält Zeichen,\rdie es im Notizblatt nicht gibt.\rNichts wurde eingefügt."_cp);
    // The lines are separated by a carriage return alone, and the name handed in stands on a line
    // of its own.
    EXPECT_EQ(notePadErrorText(editor::reqReadError, "C:\\NOTIZ.TXT"),
              "Die Datei\rC:\\NOTIZ.TXT\rkonnte nicht gelesen werden.\rDas Notizblatt bleibt geschlossen.");
}

}  // namespace
}  // namespace labelcore
