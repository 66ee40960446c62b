/*
 * Moves through mapped drives and compares three views after each move: the current drive, its
 * directory in DOS form, and the real directory of the process. The tests rely on a process-wide
 * state, the installed drive map together with the process directory, so each one starts from what
 * the fixture sets up. Failed moves, vanished directories and moves made behind the module's back
 * are covered too, as are drive sizes.
 */
#include "host/drive_state.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "host/disk_space.h"
#include "host/drive_fixture.h"

namespace {

namespace fs = std::filesystem;

class DriveState : public hosttest::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        makeDir("c/Text/sub");
        makeFile("c/Text/Brief.txt", "x");
        makeDir("d/data");
    }
};

TEST_F(DriveState, StartsOnTheDriveThatHoldsTheProcessDirectory) {
    EXPECT_EQ(host::currentDrive(), 'C');
    fs::current_path(base + "/d/data");
    // The map is installed again after the move, so the starting drive is worked out with the
    // process already in d/data.
    host::useDriveMap(map);
    EXPECT_EQ(host::currentDrive(), 'D');
    EXPECT_EQ(host::currentDirectory(), "D:\\data");
    fs::current_path(base);  // outside every drive
    host::useDriveMap(map);
    EXPECT_EQ(host::currentDrive(), 'C');
    // No drive letter fits here, so the host path comes back as it is while the drive falls back
    // to C.
    EXPECT_EQ(host::currentDirectory(), base);
}

TEST_F(DriveState, EveryDriveKeepsItsOwnDirectoryAndTheProcessFollows) {
    // The path is found whatever its case, and the answer uses the spelling on disk.
    ASSERT_TRUE(host::changeDirectory("c:\\TEXT\\SUB"));
    EXPECT_EQ(host::currentDirectory(), "C:\\Text\\sub");
    EXPECT_EQ(fs::current_path(), base + "/c/Text/sub");

    ASSERT_TRUE(host::changeDirectory("D:"));
    EXPECT_EQ(host::currentDirectory(), "D:\\");
    // A relative name is taken from the current drive, here D.
    ASSERT_TRUE(host::changeDirectory("data"));
    EXPECT_EQ(host::currentDrive(), 'D');

    ASSERT_TRUE(host::changeDirectory("C:"));
    EXPECT_EQ(host::currentDirectory(), "C:\\Text\\sub");
    ASSERT_TRUE(host::changeDirectory(".."));
    EXPECT_EQ(host::currentDirectory(), "C:\\Text");
    ASSERT_TRUE(host::changeDirectory("D:"));
    EXPECT_EQ(host::currentDirectory(), "D:\\data");
}

TEST_F(DriveState, ParentOfADriveRootIsTheRootItself) {
    ASSERT_TRUE(host::changeDirectory(".."));
    EXPECT_EQ(host::currentDirectory(), "C:\\");
    EXPECT_EQ(fs::current_path(), base + "/c");
}

TEST_F(DriveState, FailedChangeLeavesEverythingAsItWas) {
    ASSERT_TRUE(host::changeDirectory("C:\\Text"));
    // with the reason: the errno where the host said no, none for a drive that is not there
    struct Case {
        const char* name;
        int error;
    };
    const Case refused[] = {{"C:\\nothere", ENOENT},          {"A:", 0}, {"B:\\", 0},
                            {"C:\\Text\\Brief.txt", ENOTDIR}, {"1:", 0}, {"E:", 0}};
    for (const auto& [name, error] : refused) {
        const host::Result r = host::changeDirectory(name);
        EXPECT_FALSE(r) << name;
        EXPECT_EQ(r.error(), error) << name << ": " << r.describe();
        // Asking whether the directory can be entered must give the same reason as trying to enter
        // it.
        EXPECT_EQ(host::canEnterDirectory(name).describe(), r.describe()) << name;
        EXPECT_EQ(host::currentDirectory(), "C:\\Text") << name;
        EXPECT_EQ(host::currentDrive(), 'C') << name;
    }
    EXPECT_FALSE(host::changeDirectory("@:"));
}

TEST_F(DriveState, DriveWhoseRememberedDirectoryWentAwayOpensAtItsRoot) {
    ASSERT_TRUE(host::changeDirectory("C:\\Text\\sub"));
    ASSERT_TRUE(host::changeDirectory("D:"));
    // The process stands on D by now, so the directory that C remembers can be removed.
    fs::remove(base + "/c/Text/sub");
    ASSERT_TRUE(host::changeDirectory("C:"));
    EXPECT_EQ(host::currentDirectory(), "C:\\");
}

TEST_F(DriveState, NoticesWhenSomeoneElseChangedDirectory) {
    ASSERT_TRUE(host::changeDirectory("C:\\Text"));
    // This bypasses changeDirectory, so a stored answer would still say C:\Text.
    fs::current_path(base + "/d/data");
    EXPECT_EQ(host::currentDirectory(), "D:\\data");
    EXPECT_EQ(host::currentDrive(), 'D');
}

TEST_F(DriveState, OnlyMappedReachableDrivesExist) {
    // E has a letter in the map but its root does not exist, which counts the same as no drive.
    map.setRoot('E', base + "/gone");
    host::useDriveMap(map);
    EXPECT_TRUE(host::driveExists('C'));
    EXPECT_TRUE(host::driveExists('d'));
    EXPECT_FALSE(host::driveExists('A'));
    EXPECT_FALSE(host::driveExists('E'));
    EXPECT_FALSE(host::changeDirectory("E:"));
}

TEST_F(DriveState, UnmappedOrUnknownDrivesHaveNoSize) {
    // Drives count from 1 for A, so 3 is C, 5 is the unmapped E and 27 lies past Z.
    for (int drive : {1, 2, 5, 27, -1, 100}) {
        EXPECT_EQ(host::driveSize(drive), -1) << drive;
        EXPECT_EQ(host::driveFree(drive), -1) << drive;
    }
    int64_t size = host::driveSize(3);
    EXPECT_GT(size, 0);
    // Free space may change between two calls, so the checks are bounds and not exact values.
    EXPECT_GE(host::driveFree(3), 0);
    EXPECT_LE(host::driveFree(3), size);
    EXPECT_EQ(host::driveSize(0), size);  // 0 is the current drive, C:
}

}  // namespace
