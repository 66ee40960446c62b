/*
 * Covers the two ways a drive gets its root, from environment variables and through setRoot, and
 * the lookup from a host path back to a letter. The environment tests use real directories from
 * the fixture and guard the variables they read with ScopedEnv. The plain DriveMap tests set roots
 * directly and need no fixture.
 */
#include "host/drive_map.h"

#include <gtest/gtest.h>

#include "host/drive_fixture.h"

namespace {

using hosttest::ScopedEnv;

class DriveMapFromEnvironment : public hosttest::DriveFixture {};

TEST_F(DriveMapFromEnvironment, HomeIsDriveCUnlessTheVariableNamesAnother) {
    ScopedEnv home("HOME", base + "/c");
    ScopedEnv c("ZAK_DRIVE_C", std::nullopt);
    ScopedEnv q("ZAK_DRIVE_Q", base + "/d");
    ScopedEnv a("ZAK_DRIVE_A", std::nullopt);
    host::DriveMap fromHome = host::DriveMap::fromEnvironment();
    EXPECT_EQ(fromHome.root('C'), base + "/c");
    EXPECT_EQ(fromHome.root('q'), base + "/d");
    EXPECT_FALSE(fromHome.isMapped('A'));
    EXPECT_FALSE(fromHome.isMapped('D'));

    // Created after c, so destroyed before it: the variable first becomes unset again, then gets
    // back the value it had before the test.
    ScopedEnv otherC("ZAK_DRIVE_C", base + "/d");
    EXPECT_EQ(host::DriveMap::fromEnvironment().root('C'), base + "/d");
}

// Empty is not the same as unset: an unset variable lets HOME stand in for C:, an empty one
// switches the drive off.
TEST_F(DriveMapFromEnvironment, EmptyVariableLeavesTheDriveUnmapped) {
    ScopedEnv home("HOME", base + "/c");
    ScopedEnv c("ZAK_DRIVE_C", "");
    EXPECT_FALSE(host::DriveMap::fromEnvironment().isMapped('C'));
}

TEST_F(DriveMapFromEnvironment, RootsAreStoredResolved) {
    ScopedEnv d("ZAK_DRIVE_D", base + "/c/../d/");
    EXPECT_EQ(host::DriveMap::fromEnvironment().root('D'), base + "/d");
}

// /x/home/data/a.zak lies below both roots and goes to D:, the longer one. /x/homework/a starts
// with the same characters as C:'s root but does not match, since a root must end at a separator
// or at the end of the path.
TEST(DriveMap, LongestRootHoldsAPathAndPrefixesOfNamesDoNotCount) {
    host::DriveMap m;
    m.setRoot('C', "/x/home");
    m.setRoot('D', "/x/home/data");
    EXPECT_EQ(m.driveOf("/x/home/notes.txt"), 'C');
    EXPECT_EQ(m.driveOf("/x/home"), 'C');
    EXPECT_EQ(m.driveOf("/x/home/data/a.zak"), 'D');
    EXPECT_EQ(m.driveOf("/x/homework/a"), std::nullopt);
    EXPECT_EQ(m.driveOf("/x"), std::nullopt);
}

TEST(DriveMap, LettersOutsideTheAlphabetAreNeverMapped) {
    host::DriveMap m;
    m.setRoot('1', "/tmp");
    m.setRoot('[', "/tmp");
    EXPECT_FALSE(m.isMapped('1'));
    EXPECT_FALSE(m.isMapped('['));
    EXPECT_FALSE(m.isMapped('@'));
    EXPECT_EQ(m.driveOf("/tmp"), std::nullopt);
}

}  // namespace
