// The "Datei" commands in the running program: prompts, files written and read, and the
// boxes shown when a file cannot be written or read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/file_bytes.h"
#include "host/file_size_limit.h"
#include "host/scratch_directory.h"
#include "labelcore/zak_program.h"
#include "records/records.h"
#include "shell/shell_declarations.h"
#include "terminal/headless_terminal.h"
#include "text/cp437_literal.h"

namespace labelcore {
namespace {

using namespace cp437::literals;

namespace fs = std::filesystem;
using namespace records;

using hosttest::contents;
using hosttest::put;

// The label file after start-up, from its description: copy counts and the bar-code size
// hold 1, then the bar-code article, every other choice line 0, every other line empty.
std::string startupLabelFile() {
    const std::set<int> ones{12, 20, 28, 34, 55, 62, 69, 96, 98, 99};
    const std::set<int> zeros{10, 16, 17, 18, 24, 25, 26, 32, 39, 46, 53, 60, 66, 76, 85, 91, 97};
    std::string out;
    for (int line = 1; line <= 101; ++line) {
        if (ones.count(line)) out += "1";
        if (zeros.count(line)) out += "0";
        if (line == 100) out += "1234";
        if (line == 101) out += "ZAK";
        // Empty lines get their CR LF too, so the file has 101 line ends whatever the values are.
        out += "\r\n";
    }
    return out;
}

// Waits go through this clock: it notes each one with what the screen showed meanwhile.
class WatchingClock : public host::Clock {
public:
    // Keeps a reference only, so the terminal has to outlive the clock.
    WatchingClock(term::HeadlessTerminal& t) : t_(t) {}
    int64_t monotonicMs() override { return t_.clock().monotonicMs(); }
    host::LocalTime now() override { return t_.clock().now(); }
    void sleepMs(int ms) override {
        // The screen is noted before the wait is passed on, so it is the picture the user sees
        // while waiting.
        waits.push_back({ms, t_.dump()});
        t_.clock().sleepMs(ms);
    }
    struct Wait {
        // Tells the waits apart: in these tests 200 is the file error tone, 100 the rejected-name
        // tone and 1500 the wait box.
        int ms;
        std::string screen;
    };
    std::vector<Wait> waits;

private:
    term::HeadlessTerminal& t_;
};

// Runs the whole program on a headless terminal. A test first queues keys and checks in the
// terminal's script, and run() then plays them, so a queued check sees the program at exactly that
// point between two keys. Whatever a queued lambda captures by reference must therefore still
// exist when run() is called, and a script has to end with Alt+X for the program to return.
class DataFileCommands : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetShell();
        // The scratch directory becomes the current one, so plain names typed into the prompts end
        // up in it.
        dir = scratch.emplace("zak_df").path();
        host::setClock(&clock);
    }
    void TearDown() override {
        // The clock is a member of this fixture, so the host must drop it before the fixture goes.
        host::setClock(nullptr);
        scratch.reset();
        shell::resetShell();
        // The records outlive a single run, so values set by one test would otherwise be visible
        // in the next.
        setStartupDefaults();
    }
    // Past the start-up box.
    term::Script& started() { return t.script().key(term::kbEnter); }
    // The file prompt of a save command, answered with name.
    term::Script& saveAs(uint16_t key, const std::string& name) {
        // Ctrl+Y empties the line, which holds a proposed name; without it the typed name would
        // not stand alone. The carriage return confirms.
        return t.script().key(key).key(term::kbCtrlY).typeText(name + "\r");
    }
    // The file chooser of a load command, answered with a typed name.
    term::Script& loadFrom(uint16_t key, const std::string& name) {
        return t.script().key(key).key(term::kbCtrlY).typeText(name + "\r");
    }
    // Queues a check or an action without pressing a key; it runs when the script gets there, not
    // now.
    term::Script& then(std::function<void()> check) { return t.script().call(std::move(check)); }
    // The text is expected in CP437, hence the _cp on texts with umlauts.
    void expectOnScreen(const std::string& text) { EXPECT_TRUE(t.screenContains(text)) << text << "\n" << t.dump(); }
    void expectNoBox() {
        // Words from the titles of the message, save, load and wait boxes: if none is on the
        // screen, the command has finished without complaint.
        for (const char* title : {"FEHLER", "Speichern", "Laden", "Lade die Datei"})
            EXPECT_FALSE(t.screenContains(title)) << t.dump();
    }
    int run() { return runZak(t); }

    // Declared before the clock, which refers to it: members are built in this order and destroyed
    // in reverse.
    term::HeadlessTerminal t;
    WatchingClock clock{t};
    std::optional<hosttest::ScratchDirectory> scratch;
    // A copy of the path, used by the checks that follow run().
    fs::path dir;
};

TEST_F(DataFileCommands, SavingRightAfterStartupWritesTheFixedFilesUnderTheProposedNames) {
    started()
        .key(term::kbF2)
        .call([&] {
            expectOnScreen("Etikett Speichern");
            expectOnScreen("Es werden alle Etiketten die sich");
            expectOnScreen("Bitte Dateinamen mit  .ZAK  eingeben.");
            expectOnScreen("Dateiname:");
            expectOnScreen("BEISPIEL.ZAK");
        })
        .key(term::kbEnter)
        .call([&] { expectNoBox(); })
        .key(term::kbF5)
        .call([&] {
            expectOnScreen("Formular Speichern");
            expectOnScreen("Bitte Dateinamen mit  .FOR  eingeben.");
        })
        .key(term::kbEnter)
        .call([&] { expectNoBox(); })
        .key(term::kbAltX);
    EXPECT_EQ(run(), 0);

    EXPECT_EQ(contents(dir / "BEISPIEL.ZAK"), startupLabelFile());
    std::string forms;
    // 47 lines, of which only 16 and 28 are filled.
    for (int line = 1; line <= 47; ++line) forms += (line == 16 || line == 28) ? "15\r\n" : "\r\n";
    EXPECT_EQ(contents(dir / "BEISPIEL.FOR"), forms);
    EXPECT_EQ(t.bellCount(), 0);
}

TEST_F(DataFileCommands, SavingOverAnExistingFileAsksNothingAndCancellingWritesNothing) {
    // If the new bytes were merely written over the old ones, the rest of the 5000 letters would
    // remain behind them.
    put(dir / "BEISPIEL.ZAK", std::string(5000, 'a'));  // longer than what replaces it
    started()
        .call([&] { record<BarcodeLabelData>().articleName = "Neu"; })
        .key(term::kbF2)
        .key(term::kbEnter)
        .call([&] { expectNoBox(); })
        .key(term::kbF2)
        .key(term::kbEsc)
        .call([&] { expectNoBox(); })
        .key(term::kbF5)
        .key(term::kbCtrlY)
        .key(term::kbEnter)
        .call([&] { expectNoBox(); })
        .key(term::kbAltX);
    EXPECT_EQ(run(), 0);
    std::string expected = startupLabelFile();
    // The file ends in "ZAK" and CR LF, five bytes, so the article name starts at size - 5 and is
    // three long.
    expected.replace(expected.size() - 5, 3, "Neu");
    EXPECT_EQ(contents(dir / "BEISPIEL.ZAK"), expected);
    EXPECT_FALSE(fs::exists(dir / "BEISPIEL.FOR")) << "Esc and the empty name save nothing";
    // Counts the entries instead of looking for names, so a leftover temporary file would be
    // noticed as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(DataFileCommands, AFailedSaveShowsTheMessageAndKeepsTheOldFile) {
    // An ordinary file used as if it were a directory, which makes the first save fail.
    put(dir / "kein_ordner", "x");
    put(dir / "ALT.ZAK", "alte Etiketten\r\n");
    // The user sees the program's text; the reason goes to the debug log (kept outside dir).
    const fs::path log = dir.string() + ".log";
    setenv("ZAK_DEBUG_LOG", log.c_str(), 1);

    // Used after both failed saves: the same text and the same tone, whatever the reason was.
    auto expectMessage = [&] {
        expectOnScreen("FEHLER");
        expectOnScreen("Datei nicht gefunden, Verzeichnis überprüfen"_cp.data());
        ASSERT_FALSE(clock.waits.empty());
        EXPECT_EQ(clock.waits.back().ms, 200) << "the file error tone";
    };
    started();
    // and under it the reason
    saveAs(term::kbF2, "kein_ordner/NEU.ZAK")
        .call(expectMessage)
        .call([&] { expectOnScreen("Ein Teil des Namens ist kein Verzeichnis."); })
        .key(term::kbEnter);
    // The disk fills up while writing (a file size limit stands in for it).
    std::optional<hosttest::FileSizeLimit> limit;
    // Set from within the script, so it starts just before the second save and not already while
    // the keys are queued. The label file has 101 line ends of two bytes, at least 202 bytes, so a
    // limit of 100 stops it midway.
    then([&] { limit.emplace(100); });
    saveAs(term::kbF2, "ALT.ZAK")
        .call([&] { limit.reset(); })
        .call(expectMessage)
        .call([&] { expectOnScreen("Die Datei würde zu groß."_cp.data()); })
        .key(term::kbEnter)
        .call([&] { expectNoBox(); })
        .key(term::kbAltX);
    EXPECT_EQ(run(), 0);
    unsetenv("ZAK_DEBUG_LOG");
    const std::string reasons = contents(log);
    fs::remove(log);
    EXPECT_NE(reasons.find("saving a data file: looking at " + (dir / "kein_ordner" / "NEU.ZAK").string() +
                           ": Not a directory\n"),
              std::string::npos)
        << reasons;
    // the file-size limit holds for the log too: the second reason could not be appended
    EXPECT_EQ(std::count(reasons.begin(), reasons.end(), '\n'), 1) << reasons;

    EXPECT_EQ(contents(dir / "ALT.ZAK"), "alte Etiketten\r\n");
    EXPECT_EQ(contents(dir / "kein_ordner"), "x");
    // One tone for each of the two failed saves.
    EXPECT_EQ(t.bellCount(), 2);
    // ALT.ZAK and kein_ordner, the two that were there before.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no half-written file";
}

TEST_F(DataFileCommands, NamesTheLoadChooserCouldNotLoadAreRefusedAndNothingIsWritten) {
    // Typed into the chooser, these would list files, be refused, or name a directory.
    const char* refused[] = {"ALLE*.ZAK", "A?.ZAK",   "A;B.ZAK", "\"A\".ZAK", "A'B.ZAK", "A+B.ZAK",
                             "A=B.FOR",   "A[1].ZAK", "A,B.ZAK", "A|B.ZAK",   "A<B.ZAK", "NEU\\"};
    started();
    for (const char* name : refused) {
        // Each name goes to both commands, whatever its extension, so the refusal has to hold for
        // label and form files alike.
        for (uint16_t command : {uint16_t(term::kbF2), uint16_t(term::kbF5)}) {
            saveAs(command, name)
                .call([&, name] {
                    expectOnScreen("FEHLER");
                    expectOnScreen("Datei nicht gefunden, Verzeichnis überprüfen"_cp.data());
                    ASSERT_FALSE(clock.waits.empty()) << name;
                    EXPECT_EQ(clock.waits.back().ms, 100) << name << ": the rejected-name tone";
                })
                .key(term::kbEnter);
        }
    }
    t.script().call([&] { expectNoBox(); }).key(term::kbAltX);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0) << "nothing written";
    // Twelve names, each with two commands: 24 tones.
    EXPECT_EQ(t.bellCount(), 2 * static_cast<int>(std::size(refused)));
}

TEST_F(DataFileCommands, AHostNameHoldingABackslashIsRefusedAsTheChooserCouldNotLoadIt) {
    // In a host path a backslash is a letter of the name; the chooser reads it as a separator.
    const std::string names[] = {dir.string() + "/back\\slash.ZAK", dir.string() + "/\\vorn.ZAK",
                                 dir.string() + "/hinten.Z\\K"};
    started();
    for (const std::string& name : names) {
        // The reference captured below leads to an element of the array, which lives until after
        // run().
        saveAs(term::kbF2, name)
            .call([&] {
                expectOnScreen("FEHLER");
                ASSERT_FALSE(clock.waits.empty()) << name;
                EXPECT_EQ(clock.waits.back().ms, 100) << name << ": the rejected-name tone";
            })
            .key(term::kbEnter);
    }
    t.script().call([&] { expectNoBox(); }).key(term::kbAltX);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(fs::is_empty(dir)) << "nothing written";
}

TEST_F(DataFileCommands, LoadingBringsBackWhatWasSavedAndLeavesTheOtherRecords) {
    started().call([&] {
        record<FolderLabelData>().line1 = "Ordner";
        record<FolderLabelData>().styleSize = 4;
        record<DiskLabel35Data>().programName = "Textprogramm";
        record<DiskLabel35Data>().labelGap = 1;
        record<BarcodeLabelData>().labelSize = 5;
        record<SchoolLabelData>().schoolClass = "7b";
    });
    // With the file written, the records go back to their start-up values, so what is found after
    // loading can only come from the file. The three records set here are not part of a label file
    // and must survive the load.
    saveAs(term::kbF2, "MEINE.ZAK").call([&] {
        setStartupDefaults();
        record<DiskSleeveData>().softwareName = "Hülle"_cp;
        record<DiskContentsData>().drive = 1;
        record<InvoiceData>().buyerName = "Käufer"_cp;
        // Drops the waits noted so far, so that the load's own wait is the only one counted.
        clock.waits.clear();
    });
    loadFrom(term::kbF3, "MEINE.ZAK")
        .call([&] {
            expectNoBox();
            EXPECT_EQ(record<FolderLabelData>().line1, "Ordner");
            EXPECT_EQ(record<FolderLabelData>().styleSize, 4);
            EXPECT_EQ(record<DiskLabel35Data>().programName, "Textprogramm");
            EXPECT_EQ(record<DiskLabel35Data>().labelGap, 1);
            EXPECT_EQ(record<BarcodeLabelData>().labelSize, 5);
            EXPECT_EQ(record<SchoolLabelData>().schoolClass, "7b");
            EXPECT_EQ(record<DiskSleeveData>().softwareName, "Hülle"_cp);
            EXPECT_EQ(record<DiskContentsData>().drive, 1);
            EXPECT_EQ(record<InvoiceData>().buyerName, "Käufer"_cp);
            // The wait box stood on the screen for the 1500 ms, with the path on its own line.
            ASSERT_EQ(clock.waits.size(), 1u);
            EXPECT_EQ(clock.waits[0].ms, 1500);
            const std::string& screen = clock.waits[0].screen;
            EXPECT_NE(screen.find("Lade die Datei:"), std::string::npos) << screen;
            EXPECT_NE(screen.find((dir / "MEINE.ZAK").string()), std::string::npos) << screen;
        })
        .key(term::kbAltX);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(t.bellCount(), 0);
}

TEST_F(DataFileCommands, FormFilesCarryOnlyTheFormRecords) {
    started().call([&] {
        record<InvoiceData>().amount4 = "12,50";
        record<TransferData>().date = "01.02.93";
        record<ParcelLabelData>().shippingMethod = "Express";
    });
    // Through the "Datei" menu this time: "Formulare S~p~eichern", "Formulare L~a~den".
    t.script()
        .key(term::kbAltD)
        .typeText("p")
        .call([&] { expectOnScreen("Formular Speichern"); })
        .key(term::kbCtrlY)
        .typeText("KUNDE.FOR\r")
        .call([&] {
            // The folder label is filled after the reset and does not belong to a form file, so
            // loading has to leave it alone.
            setStartupDefaults();
            record<FolderLabelData>().line2 = "bleibt";
        });
    t.script()
        .key(term::kbAltD)
        .typeText("a")
        .call([&] { expectOnScreen("Formular Laden"); })
        .key(term::kbCtrlY)
        .typeText("KUNDE.FOR\r")
        .call([&] {
            expectNoBox();
            EXPECT_EQ(record<InvoiceData>().amount4, "12,50");
            // Never set by this test: it is the start-up value, saved and loaded with the rest.
            EXPECT_EQ(record<InvoiceData>().vatPercent, "15");
            EXPECT_EQ(record<TransferData>().date, "01.02.93");
            EXPECT_EQ(record<ParcelLabelData>().shippingMethod, "Express");
            EXPECT_EQ(record<FolderLabelData>().line2, "bleibt");
        })
        .key(term::kbAltX);
    EXPECT_EQ(run(), 0);
}

TEST_F(DataFileCommands, AFileThatCannotBeOpenedIsNamedInTheMessage) {
    const std::string missing = (dir / "FEHLT.ZAK").string();
    started().call([&] { record<FolderLabelData>().line1 = "vorher"; });
    loadFrom(term::kbF3, "FEHLT.ZAK")
        .call([&] {
            expectOnScreen("FEHLER");
            // Only the bare name was typed, yet the message gives the full path.
            expectOnScreen("Kann die Datei " + missing + " nicht öffnen!"_cp.data());
            EXPECT_FALSE(t.screenContains("Lade die Datei")) << "no wait box before the file is open";
        })
        .key(term::kbEnter)
        .call([&] { EXPECT_EQ(record<FolderLabelData>().line1, "vorher"); });
    // A directory is no file to load either.
    then([&] { fs::create_directory(dir / "ORDNER.FOR"); });
    // The directory has to be there before the chooser gets its path, so it is created by the
    // script step just before.
    loadFrom(term::kbF6, dir.string() + "/ORDNER.FOR")
        .call([&] { expectOnScreen("Kann die Datei " + (dir / "ORDNER.FOR").string() + " nicht öffnen!"_cp.data()); })
        .key(term::kbEnter)
        .key(term::kbAltX);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(t.bellCount(), 2);
}

TEST_F(DataFileCommands, DamagedFilesAreRefusedWithAMessageAndTheProgramRunsOn) {
    // A usable file to take apart: start-up values, saved by hand.
    const std::string good = startupLabelFile();
    // Returns the good file with one line, counted from 1, replaced. getline takes off only the
    // line feed, so an untouched line still carries its carriage return while the new text needs
    // one added.
    auto withLine = [&](int line, const std::string& text) {
        std::string bytes;
        std::istringstream in(good);
        std::string l;
        for (int n = 1; std::getline(in, l); ++n) bytes += (n == line ? text + "\r" : l) + "\n";
        return bytes;
    };
    std::string garbage;
    // 131 is odd, so 256 steps in a row give each byte value once, control bytes and zero
    // included: 7, 138, 13 and so on, 16 rounds in all.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
    std::string tenThousand;
    for (int i = 0; i < 10000; ++i) tenThousand += "1\r\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"WORT.ZAK", withLine(10, "vier")},
        {"NEUN.ZAK", withLine(10, "9")},
        {"MUELL.ZAK", garbage},
        {"LANG.ZAK", tenThousand},
        {"MEGA.ZAK", std::string(1 << 20, 'M') + "\r\n"},
    };
    started().call([&] {
        record<FolderLabelData>().line1 = "vorher";
        record<FolderLabelData>().styleSize = 3;
        record<DiskLabel35Data>().copies = "7";
    });
    for (const Case& c : cases) {
        // Written at once, while the script is still being queued, so the files are all there when
        // the program starts.
        put(dir / c.name, c.bytes);
        loadFrom(term::kbF3, c.name)
            .call([&, name = std::string(c.name)] {
                SCOPED_TRACE(name);
                expectOnScreen("FEHLER");
                expectOnScreen((dir / name).string());
                expectOnScreen("ist keine Etiketten-Datei oder beschädigt."_cp.data());
                expectOnScreen("Die Etiketten bleiben unverändert."_cp.data());
                EXPECT_FALSE(t.screenContains("Lade die Datei")) << "the wait box has gone";
                EXPECT_EQ(record<FolderLabelData>().line1, "vorher");
                EXPECT_EQ(record<FolderLabelData>().styleSize, 3);
                EXPECT_EQ(record<DiskLabel35Data>().copies, "7");
                EXPECT_EQ(record<BarcodeLabelData>().articleName, "ZAK");
            })
            .key(term::kbEnter);
    }
    // A file that is open but cannot be read: the process's own memory from address 0.
    loadFrom(term::kbF3, "/proc/self/mem")
        .call([&] {
            expectOnScreen("/proc/self/mem");
            expectOnScreen("konnte nicht gelesen werden.");
        })
        .key(term::kbEnter);
    // And the program goes on: a good file still loads afterwards.
    then([&] { put(dir / "GUT.ZAK", withLine(1, "nachher")); });
    // The same records that resisted the damaged files now change: "vorher" becomes "nachher" and
    // the copies go from 7 back to 1.
    loadFrom(term::kbF3, "GUT.ZAK")
        .call([&] {
            expectNoBox();
            EXPECT_EQ(record<FolderLabelData>().line1, "nachher");
            EXPECT_EQ(record<DiskLabel35Data>().copies, "1");
        })
        .key(term::kbAltX);
    EXPECT_EQ(run(), 0);
    // Five damaged files and the unreadable one, a tone each.
    EXPECT_EQ(t.bellCount(), 6);
}

}  // namespace
TEST_F(DataFileCommands, NamesCp437CannotSpellSaveAndLoadBackAsThemselves) {
    // Listed by their CP437 spelling: "??.ZAK" (the CJK name), "B?.ZAK", "Preis?.ZAK".
    const std::string euro = "Preis€.ZAK", badByte = "B\xFF.ZAK", cjk = "日本.ZAK";
    // Tab reaches the chooser's file list; Down steps to the entry.
    auto loadListed = [&](int downs) -> term::Script& {
        term::Script& s = t.script().key(term::kbF3).key(term::kbTab);
        for (int i = 0; i < downs; ++i) s.key(term::kbDown);
        return s.key(term::kbEnter);
    };
    started().call([&] { record<FolderLabelData>().line1 = "Ordner"; });
    t.script().key(term::kbF2).key(term::kbCtrlY).typeUtf8(euro + "\r").call([&] {
        expectNoBox();
        ASSERT_TRUE(fs::exists(dir / euro)) << t.dump();
        // The copy gives the second name usable contents, so both files must load the same record.
        fs::copy_file(dir / euro, dir / badByte);
        put(dir / cjk, "\x01\r\n");  // a control byte: no data file
    });
    struct Case {
        const char* what;
        int downs;
        std::string name;
    };
    const Case cases[] = {{"the euro name", 2, euro}, {"the bad byte", 1, badByte}};
    for (const Case& c : cases) {
        // Reset before each load, or "Ordner" could be left over from the save or from the
        // previous case.
        then([&] {
            setStartupDefaults();
            clock.waits.clear();
        });
        loadListed(c.downs).call([&] {
            SCOPED_TRACE(c.what);
            expectNoBox();
            EXPECT_EQ(record<FolderLabelData>().line1, "Ordner");
            ASSERT_EQ(clock.waits.size(), 1u);
            // The wait box names the file in its characters, a bad byte as the replacement glyph.
            std::string shown = (dir / c.name).string();
            // The file on disk keeps its byte 0xFF; only the name as displayed has the replacement
            // character.
            if (c.name == badByte) shown = (dir / "B�.ZAK").string();
            EXPECT_NE(clock.waits[0].screen.find("Lade die Datei:"), std::string::npos) << clock.waits[0].screen;
            EXPECT_NE(clock.waits[0].screen.find(shown), std::string::npos) << clock.waits[0].screen;
        });
    }
    // An unusable one is named in the error box in its characters too.
    loadListed(0)
        .call([&] {
            expectOnScreen("FEHLER");
            // The dump is compared as UTF-8, so the CJK name can be looked for as it is, and the
            // umlaut in the message needs no _cp.
            const std::string screen = t.dump();
            EXPECT_NE(screen.find((dir / cjk).string()), std::string::npos) << screen;
            EXPECT_NE(screen.find("ist keine Etiketten-Datei oder beschädigt."), std::string::npos) << screen;
        })
        .key(term::kbEnter)
        .key(term::kbAltX);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(contents(dir / euro), contents(dir / badByte)) << "loading wrote nothing";
}

}  // namespace labelcore
