/*
 * Starts the kit on a buffer that already holds foreign text and an attribute of its own, then
 * checks the cleared screen, the colours, the saved copy, the cursor and the help file. Each test
 * works in a scratch folder that must outlive the open help file, which fixes the order of the
 * tear-down. The attribute found before the start has to survive inside the kit, because the heap
 * guard uses it on the way out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "host/scratch_directory.h"
#include "kit/kit_startup.h"
#include "kit/screen_stack.h"
#include "kit/text_screen.h"
#include "kit_fixture.h"

namespace {

namespace fs = std::filesystem;

class Startup : public kit_test::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        dir = scratch.emplace("kit_start").path();
        // What the terminal shows before the start; 0x1E is the attribute the guard test expects
        // back at the end.
        buffer.fill(term::Cell{'#', 0x1E});
        buffer.cursor = term::CursorState{7, 3, true, true};
    }
    void TearDown() override {
        KitFixture::TearDown();  // closes the help file before the folder goes
        scratch.reset();
    }
    // Optional, so that TearDown can choose the moment the folder goes instead of leaving it to
    // the destructor.
    std::optional<hosttest::ScratchDirectory> scratch;
    fs::path dir;
};

TEST_F(Startup, ClearsWhiteOnBlackSavesTheClearedScreenAndShowsTheCursor) {
    // Leaves the kit believing the cursor is hidden while the buffer shows it; startKit has to
    // bring the two together.
    kit::hideCursor();
    buffer.cursor.visible = true;  // as the terminal had it
    kit::startKit(buffer);
    for (int row = 0; row < 25; ++row) ASSERT_EQ(buffer.rowText(row), std::string(80, ' '));
    EXPECT_EQ(buffer.at(40, 12).attr, 0x0F);
    EXPECT_EQ(kit::kitForeground(), 15);
    EXPECT_EQ(kit::kitBackground(), 0);
    EXPECT_EQ(kit::currentWindow(), kit::TextWindow{});
    EXPECT_EQ(kit::screenDepth(), 1);
    EXPECT_TRUE(kit::cursorVisible());
    EXPECT_TRUE(buffer.cursor.visible);
    EXPECT_TRUE(buffer.cursor.block);
    EXPECT_FALSE(kit::helpFileOpen());

    // Overwrites the screen so that the pop must bring back the copy made after clearing, not the
    // '#' picture.
    buffer.fill(term::Cell{'x', 0x07});
    kit::popScreen();
    EXPECT_EQ(buffer.rowText(24), std::string(80, ' '));
    EXPECT_EQ(buffer.at(79, 24).attr, 0x0F);
}

TEST_F(Startup, OpensTheHelpFileWhateverItsCase) {
    std::ofstream(dir / "SYSHELP.HLP") << "Hilfe\r\n";
    kit::startKit(buffer);
    EXPECT_TRUE(kit::helpFileOpen());
    EXPECT_EQ(kit::helpFilePath(), (dir / "SYSHELP.HLP").string());
}

TEST_F(Startup, GuardEndsWithTheAttributeFoundAtStart) {
    kit::startKit(buffer);
    // Set only after startKit, which itself needs heap for its first screen copy.
    freeBytes = 0;
    script({term::kbEsc});
    kit::ensureHeap(1);
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_EQ(buffer.at(0, 0), (term::Cell{' ', 0x1E}));
    EXPECT_EQ(buffer.at(79, 24), (term::Cell{' ', 0x1E}));
}

}  // namespace
