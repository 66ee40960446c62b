/*
 * Checks reading, writing and looking up files by DOS names against a real directory tree on the
 * host. The tests write through one side and check through the other: a DOS name goes in, and the
 * result is read back by its host path, or the reverse. Names without a drive resolve in the c
 * folder of the fixture.
 */
#include "host/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/drive_fixture.h"

namespace {

namespace fs = std::filesystem;

class FileAccess : public hosttest::DriveFixture {
protected:
    // Counts direct entries only, not those in subfolders.
    std::size_t entriesIn(const std::string& rel) {
        return std::distance(fs::directory_iterator(base + "/" + rel), fs::directory_iterator{});
    }
};

TEST_F(FileAccess, WritesAndReadsBackEveryByte) {
    // clang-format off
    const std::string bytes("Gr\x94\xE1" "e\r\nZeile 2\r\n\0\xFF", 16);
    // clang-format on
    ASSERT_TRUE(host::writeFile("C:\\BRIEF.TXT", bytes));
    EXPECT_EQ(host::readFile("c:\\brief.txt"), bytes);
    EXPECT_EQ(fs::file_size(hostFile("c/BRIEF.TXT")), bytes.size());

    // The second text is shorter than the first, so leftover bytes would show after "kurz".
    ASSERT_TRUE(host::writeFile("BRIEF.TXT", "kurz"));  // an existing file is emptied first
    EXPECT_EQ(host::readFile(hostFile("c/BRIEF.TXT")), "kurz");
}

TEST_F(FileAccess, DosNameOpensTheEntryThatDiffersOnlyInCase) {
    makeFile("c/notiz.txt", "alt");
    ASSERT_TRUE(host::writeFile("NOTIZ.TXT", "neu"));
    // One entry proves that no NOTIZ.TXT was made beside notiz.txt.
    EXPECT_EQ(entriesIn("c"), 1u);
    EXPECT_EQ(host::readFile(hostFile("c/notiz.txt")), "neu");
    EXPECT_TRUE(host::fileExists("Notiz.Txt"));
}

TEST_F(FileAccess, ReadingWhatIsNotAFileFails) {
    makeDir("c/dir");
    EXPECT_EQ(host::readFile("missing.txt"), std::nullopt);
    EXPECT_EQ(host::readFile("dir"), std::nullopt);
    EXPECT_EQ(host::readFile("A:\\X.TXT"), std::nullopt);
    // The explicit length keeps the NUL; without it the name would be just "a".
    EXPECT_EQ(host::readFile(std::string("a\0b", 3)), std::nullopt);
    EXPECT_FALSE(host::fileExists("dir"));
    EXPECT_TRUE(host::isDirectory("DIR"));
}

TEST_F(FileAccess, CreatingFailsWhereNoFileCanBe) {
    const std::string refused[] = {"C:\\missing\\x.txt", "A:\\x.txt", "E:\\x.txt", "C:\\a/b.txt",
                                   std::string(300, 'y')};
    for (const auto& name : refused) EXPECT_FALSE(host::writeFile(name, "x")) << name;
    // A refused write must not leave an empty file behind.
    EXPECT_EQ(entriesIn("c"), 0u);
    // the reason, for the debug log
    EXPECT_EQ(host::writeFile("C:\\missing\\x.txt", "x").describe(),
              "creating " + hostFile("c/missing/x.txt") + ": No such file or directory");
    EXPECT_EQ(host::writeFile("E:\\x.txt", "x").describe(), "no host file for the name E:\\x.txt");
}

TEST_F(FileAccess, AReadOnlyFileIsNotWritten) {
    makeFile("c/rw.txt");
    if (geteuid() == 0) return;  // the superuser may write a read-only file
    ASSERT_EQ(chmod(hostFile("c/rw.txt").c_str(), 0444), 0);
    EXPECT_FALSE(host::writeFile("rw.txt", "x"));
}

}  // namespace
