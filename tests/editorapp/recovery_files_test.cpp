// Recovery files for changed texts when the program must end at once: beside the file, in
// the home directory when that is not possible, never over an existing file; every changed
// text the program holds, a window's or an open note pad's.
#include "host/recovery_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "editor/file_fixture.h"
#include "mur_fixture.h"

namespace {

using term::kbShiftF2;

struct ChangedText {
    std::string hostPath;  // empty for an untitled text
    std::string bytes;
};

struct RecoveryResult {
    std::string written;
};

void putBytes(const void* text, host::RawFileSink& sink) { sink.put(*static_cast<const std::string*>(text)); }

RecoveryResult writeRecoveryFile(const ChangedText& text, const std::string& home) {
    std::string written(text.hostPath.size() + home.size() + 64, '\0');
    host::writeRecoveryFile(text.hostPath.c_str(), home.c_str(), putBytes, &text.bytes, written.data(), written.size());
    written.resize(std::strlen(written.c_str()));
    return RecoveryResult{written};
}

// What the program does at a signal that ends it: every changed text to its recovery file,
// and the lines it writes on standard error.
std::string saveAsAtASignal() {
    std::FILE* out = std::tmpfile();
    host::saveAndReportRecoverableTexts("mur", fileno(out));
    std::rewind(out);
    std::string said;
    for (int c; (c = std::fgetc(out)) != EOF;) said += static_cast<char>(c);
    std::fclose(out);
    return said;
}

// Checks how changed texts are rescued to disk without going through the normal save. Some tests
// change a text in a real window and let changedTexts() or saveChangedTexts() collect it from the
// desktop; the others hand a ChangedText of host path and bytes straight to writeRecoveryFile().
// That function tries the file's own directory, then the home directory given to it, and reports
// the name it used. Tests that change a window clear its modified flag afterwards, so that ending
// the program raises no save question.
class RecoveryFiles : public murtest::MurFixture {
protected:
    void SetUp() override {
        MurFixture::SetUp();
        std::filesystem::create_directories(hostFile("home"));
        home = hostFile("home");
    }
    // Passed as the fallback directory, so that texts sent home stay within the fixture's own
    // tree.
    std::string home;
};

TEST_F(RecoveryFiles, AChangedTextGoesBesideItsFileAndTheOriginalStaysAsItWas) {
    makeFile("c/brief.txt", "alt\r\n");
    auto* window = app->openEditor("brief.txt", true);
    window->select();
    std::string said;
    script().typeText("neu ").call([&] {
        said = saveAsAtASignal();
        window->editor->setModified(false);
    });
    run();
    EXPECT_EQ(contentsOf("c/brief.txt"), "alt\r\n");
    EXPECT_EQ(contentsOf("c/brief.txt.save"), "neu alt\r\n");
    EXPECT_EQ(said, "mur: geänderter Text " + hostFile("c/brief.txt") + " gesichert in " +
                        hostFile("c/brief.txt.save") + "\n");
}

TEST_F(RecoveryFiles, LinuxLineEndsAndUtf8AreWrittenAsTheFileHadThem) {
    makeFile("c/linux.txt", "grüße\n");
    auto* window = app->openEditor("linux.txt", true);
    window->select();
    script().typeText("x").call([&] {
        saveAsAtASignal();
        window->editor->setModified(false);
    });
    run();
    EXPECT_EQ(contentsOf("c/linux.txt.save"), "xgrüße\n");
}

TEST_F(RecoveryFiles, EachTextIsWrittenAsSavingWouldWriteItWithTheGapInside) {
    struct Case {
        const char* what;
        std::string file, saved;  // saved: after "x" typed behind the first two characters
    };
    const std::vector<Case> cases = {
        {"UTF-8 with CR LF, a euro and CJK", "a € 中\r\nz\r\n", "a x€ 中\r\nz\r\n"},
        {"UTF-8 with LF", "ab\ncd\n", "abx\ncd\n"},
        {"DOS text with CR LF", "G\x81 \xFF\r\n", "G\x81x \xFF\r\n"},
        {"DOS text with LF only", "G\x81\xFF\nz\n", "G\x81x\xFF\nz\n"},
    };
    std::vector<editor::EditorWindow*> windows;
    for (size_t i = 0; i < cases.size(); ++i) {
        makeFile("c/text" + std::to_string(i) + ".txt", cases[i].file);
        windows.push_back(app->openEditor("text" + std::to_string(i) + ".txt", true));
    }
    for (auto* window : windows)
        script().call([window] { window->select(); }).keys({term::kbRight, term::kbRight}).typeText("x");
    script().call([&] {
        saveAsAtASignal();
        for (auto* window : windows) window->editor->setModified(false);
    });
    run();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_TRUE(contentsOf("c/text" + std::to_string(i) + ".txt.save") == cases[i].saved) << cases[i].what;
}

TEST_F(RecoveryFiles, UnchangedTextsAndTheClipboardAreLeftOut) {
    makeFile("c/a.txt", "a");
    app->openEditor("a.txt", true);
    app->openEditor("", true);
    EXPECT_EQ(saveAsAtASignal(), "");
    EXPECT_FALSE(std::filesystem::exists(hostFile("c/a.txt.save")));
}

TEST_F(RecoveryFiles, AnOpenNotePadsChangedTextIsKeptBesideTheWindows) {
    makeFile("c/AUTOEXEC.BAT", "@ECHO OFF\r\n");
    makeFile("c/brief.txt", "alt\r\n");
    auto* window = app->openEditor("brief.txt", true);
    window->select();
    std::string said;
    script()
        .typeText("neu ")
        .key(kbShiftF2)
        .typeText("REM ")
        .call([&] { said = saveAsAtASignal(); })
        .keys({term::kbAltA, 'n'})  // "~A~bbruch", and Nein to the save question
        .call([&] { window->editor->setModified(false); });
    run();
    EXPECT_EQ(contentsOf("c/AUTOEXEC.BAT"), "@ECHO OFF\r\n");
    EXPECT_EQ(contentsOf("c/AUTOEXEC.BAT.save"), "REM @ECHO OFF\r\n");
    EXPECT_EQ(contentsOf("c/brief.txt.save"), "neu alt\r\n");
    EXPECT_NE(said.find("gesichert in " + hostFile("c/AUTOEXEC.BAT.save") + "\n"), std::string::npos) << said;
}

TEST_F(RecoveryFiles, AnExistingRecoveryFileIsNotWrittenOver) {
    makeFile("c/a.txt", "original");
    makeFile("c/a.txt.save", "earlier");
    makeFile("c/a.txt.save.1", "earlier too");
    // .save and .save.1 are taken, so the count goes on to .save.2.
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
    RecoveryResult r;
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
    // An empty path has no directory or name of its own, so the text is called Namenlos; the
    // second one finds that name taken and gets .1.
    const auto first = writeRecoveryFile(ChangedText{"", "eins"}, home);
    const auto second = writeRecoveryFile(ChangedText{"", "zwei"}, home);
    EXPECT_EQ(first.written, home + "/Namenlos.save");
    EXPECT_EQ(second.written, home + "/Namenlos.save.1");
    EXPECT_EQ(contentsOf("home/Namenlos.save.1"), "zwei");
    struct stat st {};
    ::stat(first.written.c_str(), &st);
    // The mask removes the file type: 0100600 & 0777 is 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // the text may be private
}

TEST_F(RecoveryFiles, NowhereToWriteGivesNoName) {
    // Both directories are missing; the failure is told by an empty name in the result.
    const auto r = writeRecoveryFile(ChangedText{"/nonexistent/dir/x.txt", "x"}, "/nonexistent/home");
    EXPECT_TRUE(r.written.empty());
}

}  // namespace
