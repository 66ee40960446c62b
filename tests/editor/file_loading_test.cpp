/*
 * Checks how reading a text file sorts its results into loaded, missing, tooLarge and unreadable.
 * Only missing stands for a new text, so the cases try what could be mistaken for one: devices, a
 * FIFO, links, a directory, a file without read permission. The tests build their files on the
 * fixture's temporary drives, call readTextFile with a name and a size limit, and look at the
 * outcome and, in most places, the bytes.
 */
#include "editor/file_loading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "editor/file_fixture.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

namespace fs = std::filesystem;

using editor::LoadOutcome;
using editor::readTextFile;

class FileLoading : public editortest::FileFixture {};

TEST_F(FileLoading, OnlyAMissingFileIsANewText) {
    makeDir("c/ordner");
    makeFile("c/da.txt", "Inhalt\r\n");
    ASSERT_EQ(::mkfifo(hostFile("c/rohr").c_str(), 0644), 0);
    fs::create_symlink(hostFile("c/nirgends.txt"), hostFile("c/verweis.txt"));
    fs::create_symlink(hostFile("c/da.txt"), hostFile("c/gut.txt"));
    struct Case {
        std::string name;
        LoadOutcome outcome;
    };
    // Read like ordinary files, /dev/null would pass for an empty text and /dev/zero would never
    // end.
    const Case cases[] = {
        {"C:\\DA.TXT", LoadOutcome::loaded},
        {"C:\\GUT.TXT", LoadOutcome::loaded},  // a link leads to its file
        {"C:\\NEU.TXT", LoadOutcome::missing},
        {"C:\\VERWEIS.TXT", LoadOutcome::missing},  // a dangling link: its target is new
        {"C:\\ORDNER", LoadOutcome::unreadable},
        {"C:\\ROHR", LoadOutcome::unreadable},  // a FIFO without a writer must not block
        {"/dev/null", LoadOutcome::unreadable},
        {"/dev/zero", LoadOutcome::unreadable},
        {"C:\\DA.TXT\\X.TXT", LoadOutcome::unreadable},  // a file used as a directory
        {"A:\\X.TXT", LoadOutcome::unreadable},          // a drive that does not exist
    };
    for (const auto& c : cases) {
        auto result = readTextFile(c.name, 65520);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        if (c.outcome == LoadOutcome::loaded)
            EXPECT_EQ(result.bytes, "Inhalt\r\n") << c.name;
        else
            EXPECT_EQ(result.bytes, "") << c.name;
    }
}

TEST_F(FileLoading, AFileWeMayNotReadIsAReadErrorNotANewText) {
    makeFile("c/geheim.txt", "nur für mich"_cp.data());
    fs::permissions(hostFile("c/geheim.txt"), fs::perms::owner_write);
    // Switched only after the file is made and its permissions are set. Root would be let in
    // whatever the permission bits say.
    editortest::AsOrdinaryUser user;
    EXPECT_EQ(readTextFile(hostFile("c/geheim.txt"), 65520).outcome, LoadOutcome::unreadable);
}

TEST_F(FileLoading, TheLimitIsInclusive) {
    makeFile("c/voll.txt", std::string(100, 'x'));
    EXPECT_EQ(readTextFile("VOLL.TXT", 100).outcome, LoadOutcome::loaded);
    EXPECT_EQ(readTextFile("VOLL.TXT", 100).bytes.size(), 100u);
    EXPECT_EQ(readTextFile("VOLL.TXT", 99).outcome, LoadOutcome::tooLarge);
    // A file of zero bytes exists, so it is loaded and not missing, though both give empty bytes.
    makeFile("c/leer.txt");
    auto empty = readTextFile("LEER.TXT", 100);
    EXPECT_EQ(empty.outcome, LoadOutcome::loaded);
    EXPECT_EQ(empty.bytes, "");
}

}  // namespace
