/*
 * Checks the DOS-style file search on a real directory tree that stands in for drive C. The search
 * takes a pattern and an attribute mask and hands out entries one at a time through next; once
 * that returns false, error tells why. findEntries collects the entries into a list, which most
 * tests here compare as a set of names.
 */
#include "host/directory_search.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <set>

#include "host/drive_fixture.h"

namespace {

// A set makes the comparison independent of the order in which the host lists files. It also hides
// duplicates, so some tests check the number of entries as well.
std::set<std::string> namesOf(const std::vector<host::DirEntry>& entries) {
    std::set<std::string> names;
    for (const auto& e : entries) names.insert(e.name);
    return names;
}

// C:\ holds Beispiel.zak (5 bytes), other.FOR, README, .hidden, a pipe, sub\ and .cache\.
class DirectorySearch : public hosttest::DriveFixture {
protected:
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it has to be called here before files are
        // made.
        DriveFixture::SetUp();
        makeFile("c/Beispiel.zak", "12345");
        makeFile("c/other.FOR", "x");
        makeFile("c/README");
        makeFile("c/.hidden");
        // A pipe is neither a regular file nor a directory and serves as the system entry.
        ASSERT_EQ(mkfifo(hostFile("c/pipe").c_str(), 0600), 0);
        makeDir("c/sub");
        makeFile("c/sub/inner.zak");
        makeDir("c/.cache");
    }
};

TEST_F(DirectorySearch, AttributesDescribeEachKindOfEntry) {
    const std::map<std::string, uint8_t> expected = {
        {"Beispiel.zak", 0},
        {"other.FOR", 0},
        {"README", 0},
        {".hidden", host::faHidden},
        {"pipe", host::faSystem},
        {"sub", host::faDirectory},
        {".cache", host::faDirectory | host::faHidden},
    };
    auto entries = host::findEntries("C:\\*.*", 55);
    // The loop below finds wrong entries but not missing ones; the count covers those.
    ASSERT_EQ(entries.size(), expected.size());
    for (const auto& e : entries) {
        ASSERT_TRUE(expected.count(e.name)) << e.name;
        EXPECT_EQ(e.attributes, expected.at(e.name)) << e.name;
    }
}

TEST_F(DirectorySearch, MaskSelectsHiddenSystemAndDirectoryEntries) {
    struct MaskCase {
        uint8_t mask;
        std::set<std::string> names;
    };
    const std::set<std::string> plain = {"Beispiel.zak", "other.FOR", "README"};
    auto with = [&](std::set<std::string> more) {
        more.insert(plain.begin(), plain.end());
        return more;
    };
    // The mask adds to the plain files and never filters them out. An entry needs each of its
    // special bits in the mask: .cache is both hidden and a directory, so faDirectory alone does
    // not bring it up. The read-only, archive and volume label bits add nothing here.
    const MaskCase cases[] = {
        {0, plain},
        {host::faReadOnly | host::faArchive, plain},
        {host::faVolumeLabel, plain},
        {host::faHidden, with({".hidden"})},
        {host::faSystem, with({"pipe"})},
        {host::faDirectory, with({"sub"})},
        {host::faDirectory | host::faHidden, with({"sub", ".cache", ".hidden"})},
        {55, with({"sub", ".cache", ".hidden", "pipe"})},
        {host::faAnyFile, with({"sub", ".cache", ".hidden", "pipe"})},
    };
    for (const auto& c : cases) EXPECT_EQ(namesOf(host::findEntries("C:\\*.*", c.mask)), c.names) << int(c.mask);
}

TEST_F(DirectorySearch, PatternsMatchWithoutRegardToCase) {
    EXPECT_EQ(namesOf(host::findEntries("c:\\*.ZAK", 55)), std::set<std::string>{"Beispiel.zak"});
    // Without a drive the search runs in the current directory, here the root of C.
    EXPECT_EQ(namesOf(host::findEntries("*.for", 55)), std::set<std::string>{"other.FOR"});
    // Directory names in the path ignore case as well, though the host's own names are in lower
    // case.
    EXPECT_EQ(namesOf(host::findEntries("C:\\SUB\\*.zak", 55)), std::set<std::string>{"inner.zak"});
    EXPECT_EQ(namesOf(host::findEntries(hostFile("c/sub/*.ZAK"), 55)), std::set<std::string>{"inner.zak"});
    // As in DOS, *.* also matches names without a dot, such as README.
    EXPECT_EQ(namesOf(host::findEntries("*", 55)), namesOf(host::findEntries("*.*", 55)));
}

TEST_F(DirectorySearch, SubdirectoriesStartWithDotAndDotDotButDriveRootsDoNot) {
    auto entries = host::findEntries("C:\\sub\\*.*", 55);
    // The two dot entries and the one file; the dots must come first, so they are checked by
    // index.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, ".");
    EXPECT_EQ(entries[1].name, "..");
    EXPECT_EQ(entries[0].attributes, host::faDirectory);
    EXPECT_EQ(entries[1].attributes, host::faDirectory);
    EXPECT_EQ(entries[2].name, "inner.zak");

    auto root = namesOf(host::findEntries("C:\\*.*", 55));
    EXPECT_FALSE(root.count("."));
    EXPECT_FALSE(root.count(".."));
}

TEST_F(DirectorySearch, EntryCarriesSizeAndModificationTime) {
    std::tm when{};
    // A tm counts years from 1900 and months from zero.
    when.tm_year = 1993 - 1900;
    when.tm_mon = 4;  // May
    when.tm_mday = 17;
    when.tm_hour = 14;
    when.tm_min = 30;
    when.tm_sec = 10;
    // Lets mktime decide whether daylight saving applies, so the local hour comes back as 14.
    when.tm_isdst = -1;
    // Access time first, then modification time, which is the one the search reports.
    utimbuf times{std::mktime(&when), std::mktime(&when)};
    ASSERT_EQ(utime(hostFile("c/Beispiel.zak").c_str(), &times), 0);

    // A name without wildcards is a valid pattern, again without regard to case.
    auto entries = host::findEntries("BEISPIEL.ZAK", 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].size, 5);
    EXPECT_EQ(entries[0].time.year, 1993);
    EXPECT_EQ(entries[0].time.month, 5);
    EXPECT_EQ(entries[0].time.day, 17);
    EXPECT_EQ(entries[0].time.hour, 14);
    EXPECT_EQ(entries[0].time.minute, 30);
    EXPECT_EQ(entries[0].time.second, 10);
    for (const auto& e : host::findEntries("C:\\*.*", 55)) {
        if (e.attributes & host::faDirectory) {
            // The host gives directories a size of their own, which must not show through.
            EXPECT_EQ(e.size, 0) << e.name;
        }
    }
}

TEST_F(DirectorySearch, FileWeMayNotWriteIsReadOnly) {
    // Permission bits do not stop the superuser, so the file would not count as read-only.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser may write every file";
    makeFile("c/locked.zak");
    ASSERT_EQ(chmod(hostFile("c/locked.zak").c_str(), 0444), 0);
    auto entries = host::findEntries("locked.zak", 0);
    // The mask is 0, yet the file is found: being read-only does not hide an entry.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].attributes, host::faReadOnly);
}

TEST_F(DirectorySearch, SearchEndsWithNoMoreEntriesOrPathNotFound) {
    struct EndCase {
        std::string pattern;
        int error;
    };
    // An existing directory without a match ends with no more entries; a drive or directory that
    // cannot be found gives path not found. The string with the zero byte needs its length of 11,
    // or it would end after C:\su.
    const EndCase cases[] = {
        {"*.XYZ", host::searchNoMoreEntries},       {"C:\\sub\\", host::searchNoMoreEntries},
        {"a:*.*", host::searchPathNotFound},        {"B:\\*.*", host::searchPathNotFound},
        {"E:\\*.*", host::searchPathNotFound},      {"C:\\missing\\*.*", host::searchPathNotFound},
        {"1:*.*", host::searchPathNotFound},        {std::string("C:\\su\0b\\*.*", 11), host::searchPathNotFound},
        {"C:\\x/y\\*.*", host::searchPathNotFound},
    };
    for (const auto& c : cases) {
        // Nothing is reported by the constructor itself; the reason is read after the first next.
        host::DirectorySearch search(c.pattern, 55);
        host::DirEntry entry;
        EXPECT_FALSE(search.next(entry)) << c.pattern;
        EXPECT_EQ(search.error(), c.error) << c.pattern;
    }
}

TEST_F(DirectorySearch, UnreadableDirectoryReportsNoEntries) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every directory";
    // Mode 0 takes away the right to list the directory, which must look like a missing path and
    // not like an empty directory.
    ASSERT_EQ(chmod(hostFile("c/sub").c_str(), 0), 0);
    host::DirectorySearch search("C:\\sub\\*.*", 55);
    host::DirEntry entry;
    EXPECT_FALSE(search.next(entry));
    EXPECT_EQ(search.error(), host::searchPathNotFound);
    // Gives the rights back, so the directory can be listed and emptied again.
    chmod(hostFile("c/sub").c_str(), 0700);
}

TEST_F(DirectorySearch, NextAfterTheEndKeepsReportingTheEnd) {
    host::DirectorySearch search("C:\\sub\\*.ZAK", 55);
    host::DirEntry entry;
    ASSERT_TRUE(search.next(entry));
    EXPECT_EQ(entry.name, "inner.zak");
    EXPECT_FALSE(search.next(entry));
    EXPECT_FALSE(search.next(entry));
    EXPECT_EQ(search.error(), host::searchNoMoreEntries);
    // A failed next leaves the caller's entry as it was, here with the last name found.
    EXPECT_EQ(entry.name, "inner.zak");
}

}  // namespace
