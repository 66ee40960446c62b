// Data files on disk: replacing a file only when the new one is whole, and opening and
// reading files that are not what they seem.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "host/file_bytes.h"
#include "host/file_size_limit.h"
#include "labelcore/data_files.h"
#include "records/records.h"
#include "text/cp437_literal.h"

namespace labelcore {
namespace {

using namespace cp437::literals;

namespace fs = std::filesystem;

using hosttest::contents;
using hosttest::put;

// Asks for the effective id, not the real one, because file access is decided by the effective
// one.
bool runningAsRoot() { return ::geteuid() == 0; }

// Gives each test an empty directory of its own. `file` is only a path at first: a test that needs
// an old file there puts it itself.
class DataFileStorage : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's directory.
        dir = fs::temp_directory_path() / ("zak_files_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "BEISPIEL.ZAK";
    }
    void TearDown() override {
        // Removing entries needs write and search rights on the directory, so the owner gets them
        // back first. This covers `dir` alone, not directories below it.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Nothing but the named entries: no half-written file is left beside them.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }
    fs::path dir, file;
};

TEST_F(DataFileStorage, ReplacesAnExistingFileKeepingItsPermissions) {
    // The old text is longer on purpose: writing over it without cutting it off would leave its
    // tail behind the new line.
    put(file, "alter Inhalt, länger als der neue\r\n"_cp.data());
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(replaceFile(file.string(), "neu\r\n"));
    EXPECT_EQ(contents(file), "neu\r\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), std::set<std::string>{"BEISPIEL.ZAK"});
}

TEST_F(DataFileStorage, ANewFileTakesTheUsualPermissions) {
    // The mask makes the result predictable: 0666 without 022 is 0644. It belongs to the whole
    // process, so it is put back before the ASSERT, which can leave the test early.
    mode_t old = ::umask(022);
    const host::Result saved = replaceFile(file.string(), "a\r\n");
    ::umask(old);
    ASSERT_TRUE(saved);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644)) << "not the 0600 of a temporary file";
}

TEST_F(DataFileStorage, ThroughALinkTheLinkedFileIsReplacedAndTheLinkStays) {
    fs::path real = dir / "daten.zak";
    put(real, "alt");
    fs::create_symlink(real, file);
    ASSERT_TRUE(replaceFile(file.string(), "neu"));
    // Renaming a new file over the link's own name would turn the link into a plain file and leave
    // daten.zak with "alt", so both ends are checked.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(contents(real), "neu");
}

// The disk fills up while the new file is written: the old one must come through whole.
TEST_F(DataFileStorage, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
    const std::string old = "altes Etikett\r\n";
    put(file, old);
    std::string big(8192, 'x');

    host::Result written;
    {
        // 8192 bytes cannot fit under a limit of 1024, so the write has to break off. The inner
        // block ends the limit's life before the checks run.
        hosttest::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        written = replaceFile(file.string(), big);
    }

    EXPECT_FALSE(written);
    // EFBIG is the error for passing the size limit; a disk that is really full would give ENOSPC.
    EXPECT_EQ(written.error(), EFBIG) << written.describe();
    EXPECT_EQ(contents(file), old);
    EXPECT_EQ(entries(), std::set<std::string>{"BEISPIEL.ZAK"});
}

TEST_F(DataFileStorage, NamesThatCannotTakeTheFileFailWithoutHarm) {
    put(dir / "datei", "ein Datei, kein Verzeichnis");
    fs::create_directory(dir / "ORDNER.ZAK");
    put(dir / "ORDNER.ZAK" / "drin", "x");
    // each failure keeps its reason for the debug log
    struct Case {
        fs::path name;
        int error;
        const char* what;
    };
    // The empty name expects error 0, not an errno value, so there the description alone has to
    // tell what went wrong.
    const Case cases[] = {
        {dir / "datei" / "BEISPIEL.ZAK", ENOTDIR, "parent is a plain file"},
        {dir / "fehlt" / "BEISPIEL.ZAK", ENOENT, "parent missing"},
        {dir / "ORDNER.ZAK", EISDIR, "a directory of that name"},
        {"", 0, "no name"},
    };
    for (const Case& c : cases) {
        const host::Result r = replaceFile(c.name.string(), "a");
        EXPECT_FALSE(r) << c.what;
        EXPECT_EQ(r.error(), c.error) << c.what << ": " << r.describe();
        EXPECT_FALSE(r.describe().empty()) << c.what;
    }
    EXPECT_EQ(contents(dir / "datei"), "ein Datei, kein Verzeichnis");
    EXPECT_EQ(contents(dir / "ORDNER.ZAK" / "drin"), "x");
    // "fehlt" is absent from the set: a missing parent directory must not be created along the
    // way.
    EXPECT_EQ(entries(), (std::set<std::string>{"ORDNER.ZAK", "datei"}));
}

TEST_F(DataFileStorage, AFullDeviceReportsFailureAndIsNotReplaced) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // /dev/full can be opened for writing, but each write to it fails with ENOSPC.
    const host::Result r = replaceFile("/dev/full", "Etiketten\r\n");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.describe(), "writing /dev/full: No space left on device");
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written into, never renamed over";
}

TEST_F(DataFileStorage, ReadOnlyFilesAndDirectoriesAreNotReplaced) {
    if (runningAsRoot()) GTEST_SKIP() << "permissions do not stop root";
    put(file, "schreibgeschützt"_cp.data());
    // A rename needs rights on the directory only, which is writable here, so the file's own
    // read-only mode has to be respected separately.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_FALSE(replaceFile(file.string(), "neu"));
    EXPECT_EQ(contents(file), "schreibgeschützt"_cp);

    fs::path inLocked = dir / "gesperrt";
    fs::create_directory(inLocked);
    put(inLocked / "A.ZAK", "alt");
    // The reverse case: the file itself may be written, but its directory takes no new names.
    fs::permissions(inLocked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(replaceFile((inLocked / "A.ZAK").string(), "neu"));
    // Must run even after a failed check, hence EXPECT above: TearDown could not empty this
    // directory without its write right.
    fs::permissions(inLocked, fs::perms::owner_all);
    EXPECT_EQ(contents(inLocked / "A.ZAK"), "alt");
}

TEST_F(DataFileStorage, OnlyRegularFilesOpenForLoading) {
    put(file, "");
    fs::create_directory(dir / "ORDNER.ZAK");
    ASSERT_EQ(::mkfifo((dir / "ROHR.ZAK").c_str(), 0600), 0);
    // One input serves all the calls, so the refusals also have to hold after an earlier open
    // succeeded.
    DataFileInput input;
    EXPECT_TRUE(input.open(file.string()));
    EXPECT_FALSE(input.open((dir / "FEHLT.ZAK").string()));
    EXPECT_FALSE(input.open((dir / "ORDNER.ZAK").string()));
    EXPECT_FALSE(input.open((dir / "ROHR.ZAK").string())) << "a pipe with no writer must not hang the load";
    EXPECT_FALSE(input.open("/dev/zero"));
}

TEST_F(DataFileStorage, AReadErrorAfterOpeningIsReportedAsSuch) {
    // A regular file whose first bytes cannot be read: the process's own memory at address 0.
    records::setStartupDefaults();
    DataFileInput input;
    ASSERT_TRUE(input.open("/proc/self/mem"));
    LabelFileRecords staged = LabelFileRecords::current();
    // Taking the failed read for the end of the file would look like an empty file, which loads
    // without a problem.
    EXPECT_EQ(input.readInto(staged.lines()), LoadProblem::readError);
}

TEST_F(DataFileStorage, AFileOnDiskReadsLikeTheSameBytesInMemory) {
    // Long lines make the file larger than one read, so lines fall across the pieces read.
    records::setStartupDefaults();
    LabelFileRecords fromMemory = LabelFileRecords::current();
    std::string bytes;
    char letter = 'a';
    for (const records::FieldRef& f : fromMemory.lines()) {
        // 1 is valid even in a cluster of two, and 200 characters stay below the longest line
        // accepted, so each line is read and merely cut to its field.
        bytes += f.kind == records::FieldKind::choice ? std::string("1") : std::string(200, letter);
        bytes += "\r\n";
        // Changing letters let a line that lands in a neighbouring field show up; after z they
        // start again at a.
        letter = letter == 'z' ? 'a' : letter + 1;
    }
    ASSERT_GT(bytes.size(), 16384u);
    DataFileReader reader(fromMemory.lines());
    reader.feed(bytes);
    ASSERT_EQ(reader.finish(), LoadProblem::none);

    put(file, bytes);
    DataFileInput input;
    ASSERT_TRUE(input.open(file.string()));
    LabelFileRecords fromDisk = LabelFileRecords::current();
    ASSERT_EQ(input.readInto(fromDisk.lines()), LoadProblem::none);
    // Writing both sets out compares every field at once. It would miss a mistake common to both,
    // so two fields are also checked against fixed values.
    EXPECT_EQ(formatDataFile(fromDisk.lines()), formatDataFile(fromMemory.lines()));
    EXPECT_EQ(std::get<records::FolderLabelData>(fromDisk.values).line1.str(), std::string(20, 'a'));
    EXPECT_EQ(std::get<records::BarcodeLabelData>(fromDisk.values).labelSize, 1);
}

}  // namespace
}  // namespace labelcore
