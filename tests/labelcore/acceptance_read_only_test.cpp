// Files and directories that may not be written, also when the tests run as the superuser
// (whom permission bits do not stop): a read-only bind mount refuses every writer.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/directory_search.h"
#include "host/file_bytes.h"
#include "kit/kit_error.h"
#include "kit/text_functions.h"
#include "labelcore/data_files.h"

namespace {

namespace fs = std::filesystem;

using hosttest::contents;
using hosttest::put;

class ReadOnlyPlace : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zak_locked_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        put(dir / "ALT.ZAK", "alte Etiketten\r\n");
        put(dir / "drei.txt", "a\r\nb\r\nc");
        if (!lock()) GTEST_SKIP() << "no mount namespace here to make a read-only place";
    }
    void TearDown() override {
        if (locked) ::umount2(dir.c_str(), MNT_DETACH);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // The mount lives in a namespace of this process only, so nothing outside sees it.
    bool lock() {
        if (::unshare(CLONE_NEWNS) != 0) return false;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
        if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
        locked = true;
        return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    fs::path dir;
    bool locked = false;
};

TEST_F(ReadOnlyPlace, TheMountReallyRefusesWrites) {
    // Guards the other tests: they mean nothing if the place can still be written.
    EXPECT_FALSE(std::ofstream(dir / "probe").is_open());
    EXPECT_FALSE(std::ofstream(dir / "drei.txt", std::ios::app).is_open());
}

TEST_F(ReadOnlyPlace, ReadOnlyFileCountsNoLinesWithCodeOne) {
    const std::string name = (dir / "drei.txt").string();
    kit::setKitError(0);
    EXPECT_FALSE(kit::fileExists(name));
    EXPECT_EQ(kit::countFileLines(name), 0);
    EXPECT_EQ(kit::takeKitError(), 1);
}

TEST_F(ReadOnlyPlace, SearchMarksTheFileReadOnly) {
    const auto entries = host::findEntries((dir / "ALT.ZAK").string(), 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].attributes, host::faReadOnly);
}

TEST_F(ReadOnlyPlace, SavingIntoItFailsAndKeepsTheOldFile) {
    EXPECT_FALSE(labelcore::replaceFile((dir / "ALT.ZAK").string(), "neu\r\n"));
    EXPECT_FALSE(labelcore::replaceFile((dir / "NEU.ZAK").string(), "neu\r\n"));
    EXPECT_EQ(contents(dir / "ALT.ZAK"), "alte Etiketten\r\n");
    EXPECT_FALSE(fs::exists(dir / "NEU.ZAK"));
}

}  // namespace
