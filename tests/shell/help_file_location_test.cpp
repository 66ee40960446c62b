/*
 * Places help files in real directories under the system's temporary folder and checks the order
 * of the search: current directory, program directory, then share/zak beside the program's bin.
 * The first file whose name matches, letter case aside, is the answer, and an empty string means
 * none was found. The last test goes through the setter, which takes both directories from state
 * of the process.
 */
#include "shell/help_file_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shell/shell_state.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

class HelpFileLocation : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time apart. Tests within one
        // process share the path, so what an earlier run left is cleared first.
        root = fs::temp_directory_path() / ("help_location_" + std::to_string(::getpid()));
        fs::remove_all(root);
        cwd = root / "work";
        progDir = root / "bin";
        fs::create_directories(cwd);
        fs::create_directories(progDir);
    }
    void TearDown() override { fs::remove_all(root); }
    static void touch(const fs::path& p) { std::ofstream(p) << "topic\n"; }

    fs::path root;
    fs::path cwd;
    fs::path progDir;
};

TEST_F(HelpFileLocation, CurrentDirectoryFirstThenProgramDirectoryElseEmpty) {
    EXPECT_EQ(locateHelpFile("zak-7-0.hlp", cwd, progDir), "");

    // Files are added in reverse order of precedence, so the newest one has to displace the answer
    // before it.
    touch(progDir / "zak-7-0.hlp");
    EXPECT_EQ(locateHelpFile("zak-7-0.hlp", cwd, progDir), (progDir / "zak-7-0.hlp").string());

    touch(cwd / "zak-7-0.hlp");
    EXPECT_EQ(locateHelpFile("zak-7-0.hlp", cwd, progDir), (cwd / "zak-7-0.hlp").string());
}

TEST_F(HelpFileLocation, ThirdTheDataDirectoryBesideTheProgramsBin) {
    const fs::path data = root / "share" / "zak";
    fs::create_directories(data);
    touch(data / "zak-7-0.hlp");
    EXPECT_EQ(installedDataDir(progDir), data);
    EXPECT_EQ(locateHelpFile("zak-7-0.hlp", cwd, progDir), (data / "zak-7-0.hlp").string());
    touch(progDir / "zak-7-0.hlp");
    EXPECT_EQ(locateHelpFile("zak-7-0.hlp", cwd, progDir), (progDir / "zak-7-0.hlp").string());
    EXPECT_EQ(installedDataDir({}), fs::path()) << "no program path, no data directory";
}

TEST_F(HelpFileLocation, LetterCaseDoesNotMatterButDirectoriesDoNotCount) {
    fs::create_directories(cwd / "zak-7-0.hlp");  // a directory of that name is no help file
    touch(progDir / "ZAK-7-0.HLP");
    EXPECT_EQ(locateHelpFile("zak-7-0.hlp", cwd, progDir), (progDir / "ZAK-7-0.HLP").string());
}

TEST_F(HelpFileLocation, SetterUsesTheCurrentDirectoryAndTheProgramPath) {
    touch(progDir / "zak-7-0.hlp");
    // The current directory belongs to the whole process. It is put back before the check and
    // before TearDown removes the directory it points to.
    const fs::path before = fs::current_path();
    fs::current_path(cwd);
    setProgramPath(progDir / "zak");
    setHelpFileName("zak-7-0.hlp");
    fs::current_path(before);
    setProgramPath({});
    EXPECT_EQ(shellState().helpFileName, (progDir / "zak-7-0.hlp").string());
    shellState().helpFileName.clear();
}

}  // namespace
}  // namespace shell
