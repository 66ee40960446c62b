/*
 * Tables of paths check how a path splits into directory, name and extension, and which drive
 * letter its prefix yields. In each split case the three parts joined give the path back:
 * separators stay with the directory and the last dot stays with the extension.
 */
#include "host/dos_path.h"

#include <gtest/gtest.h>

#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

struct SplitCase {
    const char* path;
    const char* directory;
    const char* name;
    const char* extension;
};

TEST(SplitPath, SeparatesDirectoryNameAndExtension) {
    const SplitCase cases[] = {
        {"C:\\TEXT\\BRIEF.TXT", "C:\\TEXT\\", "BRIEF", ".TXT"},
        {"C:\\", "C:\\", "", ""},
        {"A:", "A:", "", ""},
        {"a:x.y", "a:", "x", ".y"},
        {"README", "", "README", ""},
        {"x.", "", "x", "."},
        {"*.ZAK", "", "*", ".ZAK"},
        {"C:\\DIR.X\\FILE", "C:\\DIR.X\\", "FILE", ""},
        {"C:\\TEXT\\..", "C:\\TEXT\\", "..", ""},
        {"/home/u/.profile", "/home/u/", ".profile", ""},
        {"/home/u/a.tar.gz", "/home/u/", "a.tar", ".gz"},
        {"/", "/", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        host::PathSplit split = host::splitPath(c.path);
        EXPECT_EQ(split.directory, c.directory) << c.path;
        EXPECT_EQ(split.name, c.name) << c.path;
        EXPECT_EQ(split.extension, c.extension) << c.path;
    }
}

TEST(DrivePrefix, TellsLettersFromOtherCharacters) {
    EXPECT_EQ(host::drivePrefix("c:\\x"), 'C');
    EXPECT_EQ(host::drivePrefix("Z:"), 'Z');
    EXPECT_EQ(host::drivePrefix("1:\\x"), '?');
    // '@' and '[' stand just before 'A' and just after 'Z' in ASCII, so a range check off by one
    // shows here.
    EXPECT_EQ(host::drivePrefix("@:"), '?');
    EXPECT_EQ(host::drivePrefix("[:"), '?');
    EXPECT_EQ(host::drivePrefix("ä:"_cp.data()), '?');
    // Without a colon in second place there is no prefix and the result is 0, even if one comes
    // later.
    EXPECT_EQ(host::drivePrefix("notes.txt"), 0);
    EXPECT_EQ(host::drivePrefix("C"), 0);
    EXPECT_EQ(host::drivePrefix("/a:b"), 0);
}

}  // namespace
