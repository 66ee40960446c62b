// zak, then mur, then zak again in one process on the headless terminal: each run starts
// as a fresh program would, whatever the run before it left behind.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editorapp/mur_program.h"
#include "host/program_state.h"
#include "host/scratch_directory.h"
#include "labelcore/zak_program.h"
#include "records/records.h"
#include "shell/application_palettes.h"
#include "shell/shell_state.h"
#include "terminal/headless_terminal.h"
#include "terminal/key_codes.h"
#include "ui/application.h"

namespace {

// What a fresh zak shows and holds before the first key.
struct ZakStart {
    bool informationBox = false;
    bool zakMenus = false;
    bool murMenus = false;
    std::string diskNumber;
    int palette = -1;
};

ZakStart zakStartOn(term::HeadlessTerminal& t) {
    ZakStart s;
    s.informationBox = t.screenContains(" Information ");
    s.zakMenus = t.rowText(0).find("Etikett-A") != std::string::npos;
    s.murMenus = t.rowText(0).find("Suchen") != std::string::npos;
    s.diskNumber = records::record<records::DiskLabel35Data>().number.str();
    s.palette = shell::shellState().paletteIndex;
    return s;
}

TEST(ProgramRuns, ZakThenMurThenZakEachStartsClean) {
    hosttest::ScratchDirectory dir("program_runs");
    std::optional<ZakStart> first;
    {
        host::ProgramRun run;  // as the program's main makes it
        term::HeadlessTerminal t;
        t.script()
            .call([&] { first = zakStartOn(t); })
            .key(term::kbEnter)
            .call([] {
                // What a run leaves behind: a record typed into, another colour set.
                records::record<records::DiskLabel35Data>().number = "4711";
                shell::shellState().paletteIndex = 2;
            })
            .key(term::kbAltX);
        EXPECT_EQ(labelcore::runZak(t), 0);
    }
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->informationBox);
    EXPECT_TRUE(first->zakMenus);
    EXPECT_FALSE(first->murMenus);

    {
        host::ProgramRun run;  // as the program's main makes it
        term::HeadlessTerminal t;
        t.script()
            .call([&] {
                EXPECT_TRUE(t.screenContains("MUR Version 2.0")) << t.dump();
                EXPECT_FALSE(t.screenContains(" Information ")) << "zak's start-up box stays with zak\n" << t.dump();
                EXPECT_TRUE(t.rowText(0).find("Suchen") != std::string::npos) << t.dump();
                EXPECT_TRUE(t.rowText(0).find("Etikett-A") == std::string::npos) << t.dump();
                EXPECT_EQ(shell::shellState().paletteIndex, first->palette) << "zak's colour set stays with zak";
            })
            .key(term::kbEnter)
            .key(term::kbAltX);
        EXPECT_EQ(editorapp::runMur(t, true, {}), 0);
    }

    {
        host::ProgramRun run;  // as the program's main makes it
        term::HeadlessTerminal t;
        std::optional<ZakStart> again;
        t.script().call([&] { again = zakStartOn(t); }).key(term::kbEnter).key(term::kbAltX);
        EXPECT_EQ(labelcore::runZak(t), 0);
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->informationBox);
        EXPECT_TRUE(again->zakMenus);
        EXPECT_FALSE(again->murMenus) << "no menu of mur's is left";
        EXPECT_EQ(again->diskNumber, first->diskNumber) << "the records start at their defaults";
        EXPECT_EQ(again->palette, first->palette);
    }
}

}  // namespace
