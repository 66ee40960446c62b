/*
 * Drives backupNameOf and saveTextFile against real files and compares what is left on disk with
 * what should be there. FileSaving covers saves that succeed: backups, permissions, symbolic links
 * and a blocked backup name. SavingFault starts each test from the same file and old backup, puts
 * an obstacle in the way, and checks the outcome and the directory afterwards. Directory listings
 * are compared as whole sets, so a leftover temporary file fails a test just as a missing backup
 * does. Where a test changes the umask, the file size limit or directory modes, it ends that state
 * before checking results.
 */
#include "editor/file_saving.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include "editor/file_fixture.h"
#include "host/file_size_limit.h"

namespace {

namespace fs = std::filesystem;

using editor::backupNameOf;
using editor::SaveOutcome;
using editor::saveTextFile;

class FileSaving : public editortest::FileFixture {};

TEST(BackupName, ReplacesTheExtensionAndKeepsNoneForABackup) {
    struct Case {
        const char* file;
        std::optional<std::string> backup;
    };
    const Case cases[] = {
        {"C:\\CONFIG.SYS", "C:\\CONFIG.BAK"},
        {"C:\\TEXT\\README", "C:\\TEXT\\README.BAK"},
        {"C:\\TEXT.D\\BRIEF.TXT", "C:\\TEXT.D\\BRIEF.BAK"},
        {"/home/u/notes.tar.gz", "/home/u/notes.tar.BAK"},
        {"/home/u/.profile", "/home/u/.profile.BAK"},
        {"C:\\ALT.BAK", std::nullopt},
        {"/home/u/alt.bak", std::nullopt},
    };
    // The expected value is an optional, so a nullopt case passes only if no name comes back; an
    // empty string would not match it.
    for (const auto& c : cases) EXPECT_EQ(backupNameOf(c.file), c.backup) << c.file;
}

TEST_F(FileSaving, ThePreviousVersionBecomesTheBackup) {
    // Three generations tell the versions apart: after the save, CONFIG.BAK must hold FILES=20, so
    // the oldest text, uralt, is dropped and not kept under a further name.
    makeFile("c/CONFIG.SYS", "FILES=20\r\n");
    makeFile("c/CONFIG.BAK", "uralt\r\n");
    ASSERT_EQ(saveTextFile("C:\\CONFIG.SYS", "FILES=30\r\n", true), SaveOutcome::saved);
    EXPECT_EQ(contentsOf("c/CONFIG.SYS"), "FILES=30\r\n");
    EXPECT_EQ(contentsOf("c/CONFIG.BAK"), "FILES=20\r\n");

    // Saving again without a change makes a new backup of the same text.
    ASSERT_EQ(saveTextFile("C:\\CONFIG.SYS", "FILES=30\r\n", true), SaveOutcome::saved);
    EXPECT_EQ(contentsOf("c/CONFIG.BAK"), "FILES=30\r\n");
    // The exact set shows that two saves in a row add no third name.
    EXPECT_EQ(entriesIn("c"), (std::set<std::string>{"CONFIG.SYS", "CONFIG.BAK"}));
}

TEST_F(FileSaving, BackupRules) {
    // A name without an extension gets .BAK appended, as README.BAK here.
    makeFile("c/README", "alt");
    ASSERT_EQ(saveTextFile("C:\\README", "neu", true), SaveOutcome::saved);
    EXPECT_EQ(contentsOf("c/README.BAK"), "alt");

    // A file that is itself a .BAK is overwritten with no backup, even though the last argument
    // asks for one. The set at the end of the test would show any extra name.
    makeFile("c/ALT.BAK", "vorher");
    ASSERT_EQ(saveTextFile("C:\\ALT.BAK", "nachher", true), SaveOutcome::saved);
    EXPECT_EQ(contentsOf("c/ALT.BAK"), "nachher");

    // With false as the last argument the old text is simply lost; no OHNE.BAK may appear in the
    // set below.
    makeFile("c/OHNE.TXT", "vorher");
    ASSERT_EQ(saveTextFile("C:\\OHNE.TXT", "nachher", false), SaveOutcome::saved);
    EXPECT_EQ(contentsOf("c/OHNE.TXT"), "nachher");

    // A file that did not exist has no previous version, so asking for a backup must not produce
    // an empty NEU.BAK.
    ASSERT_EQ(saveTextFile("C:\\NEU.TXT", "erst", true), SaveOutcome::saved);
    EXPECT_EQ(contentsOf("c/NEU.TXT"), "erst");

    makeFile("c/rel.txt", "vorher");
    ASSERT_EQ(saveTextFile("rel.txt", "nachher", true), SaveOutcome::saved);  // in the current directory
    EXPECT_EQ(contentsOf("c/rel.BAK"), "vorher");
    // One listing for all five saves: only README and rel.txt gained a backup. A new case in this
    // test has to add its names here.
    EXPECT_EQ(entriesIn("c"),
              (std::set<std::string>{"README", "README.BAK", "ALT.BAK", "OHNE.TXT", "NEU.TXT", "rel.txt", "rel.BAK"}));
}

TEST_F(FileSaving, PermissionsAreKeptAndNewFilesFollowTheUmask) {
    makeFile("c/skript.sh", "echo alt\n");
    // 0750 carries execute bits, which a newly created file would not get by itself, so the check
    // below fails if the mode is not carried over to the saved file.
    fs::permissions(hostFile("c/skript.sh"), static_cast<fs::perms>(0750));
    // The name is given in capitals while the file on disk is lower case; the save must find
    // skript.sh and not create a second file.
    ASSERT_EQ(saveTextFile("C:\\SKRIPT.SH", "echo neu\n", true), SaveOutcome::saved);
    EXPECT_EQ(modeOf("c/skript.sh"), 0750u);
    EXPECT_EQ(contentsOf("c/skript.sh"), "echo neu\n");

    // The umask belongs to the whole process. The result is therefore stored and the old mask put
    // back before the ASSERT, which would leave the test at once on failure.
    mode_t old = ::umask(027);
    editor::SaveResult outcome = saveTextFile("C:\\NEU.TXT", "x", true);
    ::umask(old);
    ASSERT_EQ(outcome, SaveOutcome::saved);
    // 0666 without the bits of 027 leaves 0640: the group loses write and others lose everything.
    EXPECT_EQ(modeOf("c/NEU.TXT"), 0640u);
}

TEST_F(FileSaving, ASymbolicLinkLeadsToTheRealFileAndStays) {
    makeDir("d/echt");
    makeFile("d/echt/brief.txt", "alt");
    // The target is relative to the directory of the link, c, not to the current directory, so
    // resolving it any other way misses d/echt.
    fs::create_symlink("../d/echt/brief.txt", hostFile("c/brief.txt"));
    ASSERT_EQ(saveTextFile("C:\\BRIEF.TXT", "neu", true), SaveOutcome::saved);
    EXPECT_TRUE(fs::is_symlink(hostFile("c/brief.txt")));
    EXPECT_EQ(contentsOf("d/echt/brief.txt"), "neu");
    // The backup stands beside the real file, under the real file's name. The listing of c below
    // has the link alone, so no backup was put next to it.
    EXPECT_EQ(contentsOf("d/echt/brief.BAK"), "alt");
    EXPECT_EQ(entriesIn("c"), (std::set<std::string>{"brief.txt"}));

    fs::create_symlink("../d/echt/neu.txt", hostFile("c/neu.txt"));  // dangling: creates its target
    ASSERT_EQ(saveTextFile("C:\\NEU.TXT", "erst", true), SaveOutcome::saved);
    EXPECT_TRUE(fs::is_symlink(hostFile("c/neu.txt")));
    EXPECT_EQ(contentsOf("d/echt/neu.txt"), "erst");
}

TEST_F(FileSaving, ABackupNameTakenByADirectoryOnlyCostsTheBackup) {
    makeFile("c/brief.txt", "alt");
    // The directory has content, so it can be neither replaced by renaming a file onto it nor
    // removed as an empty one. The new text must still be saved.
    makeDir("c/brief.BAK/inhalt");
    ASSERT_EQ(saveTextFile("C:\\BRIEF.TXT", "neu", true), SaveOutcome::saved);
    EXPECT_EQ(contentsOf("c/brief.txt"), "neu");
    EXPECT_TRUE(fs::is_directory(hostFile("c/brief.BAK/inhalt")));
    EXPECT_EQ(entriesIn("c"), (std::set<std::string>{"brief.txt", "brief.BAK"}));
}

// Every fault below must leave the directory exactly as it was: the file, its old backup,
// and no temporary file.
class SavingFault : public editortest::FileFixture {
protected:
    // The base class goes first because makeDir and makeFile need the tree it sets up.
    void SetUp() override {
        FileFixture::SetUp();
        makeDir("c/texte");
        makeFile("c/texte/brief.txt", original);
        makeFile("c/texte/brief.BAK", oldBackup);
    }
    // Valid only where both names are still plain files and the directory can be listed; tests
    // that change the starting state on purpose spell out their own checks.
    void expectUntouched() {
        EXPECT_EQ(contentsOf("c/texte/brief.txt"), original);
        EXPECT_EQ(contentsOf("c/texte/brief.BAK"), oldBackup);
        EXPECT_EQ(entriesIn("c/texte"), (std::set<std::string>{"brief.txt", "brief.BAK"}));
    }
    // The longer text saved over brief.txt by a user whom permission bits stop.
    editor::SaveResult saveAsOrdinaryUser() {
        // The save in the return statement is finished before this guard is destroyed, so the
        // whole save runs as the ordinary user. Without it a test run as root would pass through
        // the permission bits.
        editortest::AsOrdinaryUser user;
        return saveTextFile(hostFile("c/texte/brief.txt"), longerText, true);
    }
    // The sizes matter to the limit tests: 3000 letters and CR LF are 3002 bytes and fit into
    // 4096, while the 12000 bytes of longerText do not.
    const std::string original = std::string(3000, 'a') + "\r\n";
    const std::string oldBackup = "vorvorher\r\n";
    const std::string longerText = std::string(12000, 'n');
};

TEST_F(SavingFault, AWritableFileInAReadOnlyDirectoryIsWrittenInPlace) {
    // Mode 0555 lets no new name into the directory, so neither a temporary file nor a rename can
    // work. Mode 0666 on the file leaves writing into it as the one way open.
    fs::permissions(hostFile("c/texte"), static_cast<fs::perms>(0555));
    fs::permissions(hostFile("c/texte/brief.txt"), static_cast<fs::perms>(0666));
    const editor::SaveResult outcome = saveAsOrdinaryUser();
    // The write bit comes back right after the save, so that no check below works on a read-only
    // directory.
    fs::permissions(hostFile("c/texte"), static_cast<fs::perms>(0755));
    EXPECT_EQ(outcome, SaveOutcome::saved);
    EXPECT_EQ(contentsOf("c/texte/brief.txt"), longerText);
    // No backup where the directory takes no file: the old one stays.
    EXPECT_EQ(contentsOf("c/texte/brief.BAK"), oldBackup);
    EXPECT_EQ(entriesIn("c/texte"), (std::set<std::string>{"brief.txt", "brief.BAK"}));
}

TEST_F(SavingFault, AReadOnlyFileInAReadOnlyDirectoryIsACreateError) {
    // Unlike the test above, brief.txt is not opened with 0666, so writing in place is closed as
    // well and the save has no way left.
    fs::permissions(hostFile("c/texte"), static_cast<fs::perms>(0555));
    const editor::SaveResult outcome = saveAsOrdinaryUser();
    fs::permissions(hostFile("c/texte"), static_cast<fs::perms>(0755));
    EXPECT_EQ(outcome, SaveOutcome::createError);
    // The result compares with a SaveOutcome and also carries the errno of the failure.
    EXPECT_EQ(outcome.error, EACCES);
    expectUntouched();
}

TEST_F(SavingFault, AReadOnlyFileIsACreateError) {
    fs::permissions(hostFile("c/texte"), static_cast<fs::perms>(0777));
    fs::permissions(hostFile("c/texte/brief.txt"), static_cast<fs::perms>(0444));
    // The directory would allow replacing it, but a read-only file is not overwritten.
    const editor::SaveResult outcome = saveAsOrdinaryUser();
    fs::permissions(hostFile("c/texte"), static_cast<fs::perms>(0755));
    EXPECT_EQ(outcome, SaveOutcome::createError);
    expectUntouched();
}

TEST_F(SavingFault, AFileReplacedByADirectoryIsACreateError) {
    // expectUntouched does not fit here, since brief.txt is now a directory; the checks below
    // cover the backup and the names instead.
    fs::remove(hostFile("c/texte/brief.txt"));
    makeDir("c/texte/brief.txt/drin");
    EXPECT_EQ(saveTextFile("C:\\TEXTE\\BRIEF.TXT", longerText, true), SaveOutcome::createError);
    EXPECT_TRUE(fs::is_directory(hostFile("c/texte/brief.txt/drin")));
    EXPECT_EQ(contentsOf("c/texte/brief.BAK"), oldBackup);
    EXPECT_EQ(entriesIn("c/texte"), (std::set<std::string>{"brief.txt", "brief.BAK"}));
}

TEST_F(SavingFault, AVanishedDirectoryIsACreateError) {
    EXPECT_EQ(saveTextFile("C:\\WEG\\BRIEF.TXT", longerText, true), SaveOutcome::createError);
    expectUntouched();
}

TEST_F(SavingFault, AFileSizeLimitStopsTheWriteHalfWay) {
    // The kernel refuses bytes beyond the limit as a full disk would.
    editor::SaveResult outcome;
    {
        // The limit lies between the sizes of the two texts: a write of 12000 bytes gets started
        // and stops after 4096. The block keeps the limit away from the checks, which is why
        // outcome is declared outside it.
        hosttest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        outcome = saveTextFile("C:\\TEXTE\\BRIEF.TXT", longerText, true);
    }
    EXPECT_EQ(outcome, SaveOutcome::writeError);
    expectUntouched();
}

TEST_F(SavingFault, AFullFileSystemIsAWriteError) {
    // A private 16 KB file system; where we may not mount one the size limit test above covers it.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no private mount namespace here";
    const std::string dir = hostFile("c/texte");
    // The mount hides whatever SetUp put into this directory, so both files are made again after
    // it, on the small file system.
    fs::remove_all(dir);
    makeDir("c/texte");
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=16k") != 0) GTEST_SKIP() << "tmpfs refused";
    makeFile("c/texte/brief.txt", original);
    makeFile("c/texte/brief.BAK", oldBackup);
    // With 4 KB pages, 16 KB are four. The file and its backup take one each, and 12000 bytes need
    // three, so the new text cannot stand beside the old one.
    EXPECT_EQ(saveTextFile("C:\\TEXTE\\BRIEF.TXT", longerText, true), SaveOutcome::writeError);
    expectUntouched();
    // What fits is saved on the same file system.
    EXPECT_EQ(saveTextFile("C:\\TEXTE\\BRIEF.TXT", "kurz", true), SaveOutcome::saved);
    EXPECT_EQ(contentsOf("c/texte/brief.txt"), "kurz");
    EXPECT_EQ(contentsOf("c/texte/brief.BAK"), original);
    ::umount2(dir.c_str(), MNT_DETACH);
}

}  // namespace
