// Recovery files for changed texts when the program must end at once: beside the file, in
// the home directory when that is not possible, never over an existing file.
#include "editorapp/recovery_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "editor/file_fixture.h"
#include "mur_fixture.h"

namespace {

using editorapp::ChangedText;
using editorapp::writeRecoveryFile;

class RecoveryFiles : public murtest::MurFixture {
protected:
    void SetUp() override {
        MurFixture::SetUp();
        std::filesystem::create_directories(hostFile("home"));
        home = hostFile("home");
    }
    std::string home;
};

TEST_F(RecoveryFiles, AChangedTextGoesBesideItsFileAndTheOriginalStaysAsItWas) {
    makeFile("c/brief.txt", "alt\r\n");
    auto* window = app->openEditor("brief.txt", true);
    window->select();
    script().typeText("neu ").call([&] {
        editorapp::saveChangedTexts(*app->desktop());
        window->editor->setModified(false);
    });
    run();
    EXPECT_EQ(contentsOf("c/brief.txt"), "alt\r\n");
    EXPECT_EQ(contentsOf("c/brief.txt.save"), "neu alt\r\n");
}

TEST_F(RecoveryFiles, LinuxLineEndsAndUtf8AreWrittenAsTheFileHadThem) {
    // clang-format off
    makeFile("c/linux.txt", "gr\xC3\xBC\xC3\x9F" "e\n");
    // clang-format on
    auto* window = app->openEditor("linux.txt", true);
    window->select();
    script().typeText("x").call([&] {
        const auto texts = editorapp::changedTexts(*app->desktop());
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].hostPath, hostFile("c/linux.txt"));
        // clang-format off
        EXPECT_EQ(texts[0].bytes, "xgr\xC3\xBC\xC3\x9F" "e\n");
        // clang-format on
        window->editor->setModified(false);
    });
    run();
}

TEST_F(RecoveryFiles, UnchangedTextsAndTheClipboardAreLeftOut) {
    makeFile("c/a.txt", "a");
    app->openEditor("a.txt", true);
    app->openEditor("", true);
    EXPECT_TRUE(editorapp::changedTexts(*app->desktop()).empty());
}

TEST_F(RecoveryFiles, AnExistingRecoveryFileIsNotWrittenOver) {
    makeFile("c/a.txt", "original");
    makeFile("c/a.txt.save", "earlier");
    makeFile("c/a.txt.save.1", "earlier too");
    const auto r = writeRecoveryFile(ChangedText{hostFile("c/a.txt"), "new"}, home);
    EXPECT_EQ(r.written, hostFile("c/a.txt.save.2"));
    EXPECT_EQ(contentsOf("c/a.txt.save"), "earlier");
    EXPECT_EQ(contentsOf("c/a.txt.save.1"), "earlier too");
    EXPECT_EQ(contentsOf("c/a.txt.save.2"), "new");
    EXPECT_EQ(contentsOf("c/a.txt"), "original");
}

TEST_F(RecoveryFiles, AnUnwritableDirectorySendsTheTextHome) {
    std::filesystem::create_directories(hostFile("c/fest"));
    makeFile("c/fest/b.txt", "original");
    // Reachable for the ordinary user the test runs as while it writes.
    for (const char* dir : {"", "c"}) ::chmod(hostFile(dir).c_str(), 0755);
    ::chmod(hostFile("home").c_str(), 0777);
    ::chmod(hostFile("c/fest").c_str(), 0555);
    editorapp::RecoveryResult r;
    {
        editortest::AsOrdinaryUser user;
        r = writeRecoveryFile(ChangedText{hostFile("c/fest/b.txt"), "new"}, home);
    }
    ::chmod(hostFile("c/fest").c_str(), 0755);
    EXPECT_EQ(r.written, home + "/b.txt.save");
    EXPECT_EQ(contentsOf("home/b.txt.save"), "new");
    EXPECT_FALSE(std::filesystem::exists(hostFile("c/fest/b.txt.save")));
}

TEST_F(RecoveryFiles, AnUntitledTextGoesHome) {
    const auto first = writeRecoveryFile(ChangedText{"", "eins"}, home);
    const auto second = writeRecoveryFile(ChangedText{"", "zwei"}, home);
    EXPECT_EQ(first.written, home + "/Namenlos.save");
    EXPECT_EQ(second.written, home + "/Namenlos.save.1");
    EXPECT_EQ(contentsOf("home/Namenlos.save.1"), "zwei");
    struct stat st {};
    ::stat(first.written.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // the text may be private
}

TEST_F(RecoveryFiles, NowhereToWriteGivesNoName) {
    const auto r = writeRecoveryFile(ChangedText{"/nonexistent/dir/x.txt", "x"}, "/nonexistent/home");
    EXPECT_TRUE(r.written.empty());
}

}  // namespace
