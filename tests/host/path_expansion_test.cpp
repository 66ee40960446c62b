/*
 * Checks how a typed name becomes a full DOS name, and how DOS names and host paths map onto each
 * other. expandPath follows the current directory, resolves dots and takes the spelling found on
 * disk; hostPath and dosPath translate in the two directions. The tests run on real folders,
 * because the results depend on which entries exist and in which case they are spelled.
 */
#include "host/path_expansion.h"

#include <gtest/gtest.h>

#include "host/drive_fixture.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

namespace fs = std::filesystem;

// C:\Text\Brief.txt, C:\Text\sub\, C:\notes.txt, D:\data.zak; the current directory is C:\Text.
class PathExpansion : public hosttest::DriveFixture {
protected:
    // The base class has to run first, since the folders are made in its tree. The directory
    // change comes last because c/Text must exist by then.
    void SetUp() override {
        DriveFixture::SetUp();
        makeDir("c/Text/sub");
        makeFile("c/Text/Brief.txt");
        makeFile("c/notes.txt");
        makeFile("d/data.zak");
        fs::current_path(base + "/c/Text");
    }
};

struct ExpandCase {
    std::string name;
    std::string expanded;
};

// Surplus ".." parts stop at the drive root: from C:\Text, three of them and NOTES.TXT still give
// C:\notes.txt. Parts found on disk take the host's spelling, missing ones stay as typed, so
// SUB\NEU.TXT becomes sub\NEU.TXT. A drive without a folder, such as E:, still expands.
TEST_F(PathExpansion, GivesFullNamesForEveryForm) {
    const ExpandCase cases[] = {
        {"", "C:\\Text"},
        {"Brief.txt", "C:\\Text\\Brief.txt"},
        {"BRIEF.TXT", "C:\\Text\\Brief.txt"},
        {"c:\\text\\brief.txt", "C:\\Text\\Brief.txt"},
        {"NEU.TXT", "C:\\Text\\NEU.TXT"},
        {"SUB\\NEU.TXT", "C:\\Text\\sub\\NEU.TXT"},
        {"sub/x.txt", "C:\\Text\\sub\\x.txt"},
        {"..", "C:\\"},
        {"..\\..\\..\\NOTES.TXT", "C:\\notes.txt"},
        {"sub\\..\\.\\brief.txt", "C:\\Text\\Brief.txt"},
        {"\\notes.txt", "C:\\notes.txt"},
        {"C:\\TEXT\\", "C:\\Text\\"},
        {"C:\\TEXT\\SUB\\", "C:\\Text\\sub\\"},
        {"C:\\\\TEXT\\\\sub", "C:\\Text\\sub"},
        {"C:", "C:\\Text"},
        {"c:sub", "C:\\Text\\sub"},
        {"D:", "D:\\"},
        {"d:DATA.ZAK", "D:\\data.zak"},
        {"E:\\X\\y.txt", "E:\\X\\y.txt"},
        {"A:", "A:\\"},
        {"*.ZAK", "C:\\Text\\*.ZAK"},
        {"D:\\*.*", "D:\\*.*"},
        {base + "/c/Text/Brief.txt", "C:\\Text\\Brief.txt"},
        {base + "/c/text/brief.txt", "C:\\text\\brief.txt"},  // a host path is taken as written
        {base + "/x/../d/data.zak", "D:\\data.zak"},
        {base + "/c/..", base},
        {"/", "/"},
        {"/usr/../", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(host::expandPath(c.name), c.expanded) << c.name;
}

// The folder free lies beside c and d, so no drive letter covers it. INNER exists as inner and
// takes that spelling, while A.TXT is missing and stays as typed.
TEST_F(PathExpansion, RelativeNamesOutsideEveryDriveStayHostPaths) {
    makeDir("free/inner");
    fs::current_path(base + "/free");
    EXPECT_EQ(host::expandPath("inner/a.txt"), base + "/free/inner/a.txt");
    EXPECT_EQ(host::expandPath("INNER\\A.TXT"), base + "/free/inner/A.TXT");
    EXPECT_EQ(host::expandPath("../c"), "C:\\");
    EXPECT_EQ(host::expandPath("\\notes.txt"), "C:\\notes.txt");  // root of the current drive
}

TEST_F(PathExpansion, RefusesNamesTheHostCannotTake) {
    // Refused are a NUL, a drive that is not an ASCII letter, a slash after a drive or backslash,
    // and a part of 256 bytes, one more than the host allows.
    const std::string refused[] = {
        std::string("a\0b.txt", 7),
        "1:\\x",
        "@:",
        "ä:\\x"_cp.data(),
        "C:\\a/b",
        "C:a/b",
        "sub\\a/b",
        std::string(256, 'x'),
        "C:\\" + std::string(256, 'x') + "\\y",
    };
    for (const auto& name : refused) {
        EXPECT_EQ(host::expandPath(name), std::nullopt) << name;
        EXPECT_EQ(host::hostPath(name), std::nullopt) << name;
    }
    std::string deep;
    // Each part of 250 bytes is allowed by itself, but 20 of them with their separators make 5020
    // bytes, beyond the 4096 of a Linux path.
    for (int i = 0; i < 20; ++i) deep += std::string(250, 'd') + "\\";
    EXPECT_EQ(host::expandPath(deep), std::nullopt);
    // The longest single name the host allows is fine.
    EXPECT_EQ(host::expandPath(std::string(255, 'n')), "C:\\Text\\" + std::string(255, 'n'));
}

TEST_F(PathExpansion, LongFullPathsAreNeverCut) {
    std::string longName(200, 'L');
    // The result has 413 bytes: 8 for C:\Text\, 200, a separator, and 204 with the extension.
    std::string expanded = *host::expandPath(longName + "\\" + longName + ".TXT");
    EXPECT_EQ(expanded, "C:\\Text\\" + longName + "\\" + longName + ".TXT");
    EXPECT_GT(expanded.size(), 79u);
}

TEST_F(PathExpansion, MapsBetweenDriveNamesAndHostPaths) {
    EXPECT_EQ(host::hostPath("C:\\TEXT\\BRIEF.TXT"), hostFile("c/Text/Brief.txt"));
    EXPECT_EQ(host::hostPath("brief.txt"), hostFile("c/Text/Brief.txt"));
    EXPECT_EQ(host::hostPath("D:\\"), hostFile("d"));
    EXPECT_EQ(host::hostPath("/etc/../tmp"), "/tmp");
    // Unlike expandPath, which only forms a name, hostPath needs a folder behind the drive, so A:
    // and E: give nothing here.
    EXPECT_EQ(host::hostPath("A:\\X.TXT"), std::nullopt);
    EXPECT_EQ(host::hostPath("E:"), std::nullopt);

    EXPECT_EQ(host::dosPath(hostFile("d/data.zak")), "D:\\data.zak");
    EXPECT_EQ(host::dosPath(hostFile("c")), "C:\\");
    EXPECT_EQ(host::dosPath(hostFile("c/Text/")), "C:\\Text\\");
    EXPECT_EQ(host::dosPath("/tmp/x.txt"), "/tmp/x.txt");
}

// With Brief.txt and brief.txt side by side, a search that took the first match regardless of case
// could open the wrong one.
TEST_F(PathExpansion, ExactSpellingWinsOverAnotherCase) {
    makeFile("c/Text/brief.txt");
    EXPECT_EQ(host::expandPath("brief.txt"), "C:\\Text\\brief.txt");
    EXPECT_EQ(host::expandPath("Brief.txt"), "C:\\Text\\Brief.txt");
}

}  // namespace
