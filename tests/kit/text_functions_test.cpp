/*
 * Checks line counting, the test for a usable file, and the removal of blanks, together with the
 * error code each call leaves behind. The tests put 99 into the error code first, so a 0 read by
 * takeKitError afterwards shows that the call itself reset it. File tests write exact bytes into a
 * folder of their own, because the kind of line end is what they measure.
 */
#include "kit/text_functions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/kit_error.h"
#include "kit/number_functions.h"

namespace {

namespace fs = std::filesystem;

class FileLines : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("kit_lines_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        // Gives the permissions back before deleting; the error code argument keeps this from
        // throwing in tests that never made readonly.txt.
        fs::permissions(dir / "readonly.txt", fs::perms::owner_all, ignored);
        fs::remove_all(dir, ignored);
    }
    std::string write(const char* name, const std::string& content) {
        // Binary mode keeps \r and \n as given. The temporary stream closes at the end of this
        // statement, so the file is complete before its name is returned.
        std::ofstream(dir / name, std::ios::binary) << content;
        return (dir / name).string();
    }
    fs::path dir;
};

TEST_F(FileLines, CountsEveryKindOfLineEnd) {
    struct Case {
        const char* content;
        int lines;
    };
    // \r\n, \n and \r each end one line, and text after the last line end counts as a line too:
    // "a\r\nb\r\nc" gives 3, "a\nb\n" gives 2.
    const Case cases[] = {
        {"", 0},     {"a", 1},      {"a\r\nb\r\nc", 3}, {"a\nb\n", 2},
        {"\n\n", 2}, {"a\rb\r", 2}, {"a\r\n\r\nb", 3},  {"one line\r\n", 1},
    };
    for (const auto& c : cases) {
        std::string name = write("lines.txt", c.content);
        kit::setKitError(99);
        EXPECT_EQ(kit::countFileLines(name), c.lines) << testing::PrintToString(std::string(c.content));
        EXPECT_EQ(kit::takeKitError(), 0);
    }
}

TEST_F(FileLines, UnopenableFilesGiveZeroAndCodeOne) {
    const std::string missing = (dir / "missing.txt").string();
    const std::string directory = dir.string();
    // A result of 0 lines also fits an empty file; only code 1 tells that the file could not be
    // opened.
    for (const std::string& name : {missing, directory, std::string()}) {
        EXPECT_FALSE(kit::fileExists(name)) << name;
        EXPECT_EQ(kit::countFileLines(name), 0) << name;
        EXPECT_EQ(kit::takeKitError(), 1) << name;
    }
    EXPECT_TRUE(kit::fileExists(write("there.txt", "x")));
}

TEST_F(FileLines, ReadOnlyFileCountsAsUnopenable) {
    if (::geteuid() == 0) GTEST_SKIP() << "root opens read-only files for writing";
    std::string name = write("readonly.txt", "a\nb\n");
    fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(kit::fileExists(name));
    EXPECT_EQ(kit::countFileLines(name), 0);
    EXPECT_EQ(kit::takeKitError(), 1);
}

TEST(TextFunctions, BlanksRemovedAndTrimmed) {
    struct Case {
        const char* text;
        const char* withoutBlanks;
        const char* trimmed;
        int error;
    };
    // Blanks alone are valid input and give code 0, while a text of length 0 gives code 10.
    // Trimming touches the right end only, so the leading blank of " a b  c " stays.
    const Case cases[] = {
        {"abc   ", "abc", "abc", 0},       {"   ", "", "", 0}, {"", "", "", 10},
        {" a b  c ", "abc", " a b  c", 0}, {"x", "x", "x", 0},
    };
    for (const auto& c : cases) {
        kit::setKitError(99);
        EXPECT_EQ(kit::removeBlanks(c.text), c.withoutBlanks) << '"' << c.text << '"';
        EXPECT_EQ(kit::takeKitError(), c.error);
        kit::setKitError(99);
        EXPECT_EQ(kit::trimRight(c.text), c.trimmed) << '"' << c.text << '"';
        EXPECT_EQ(kit::takeKitError(), c.error);
    }
}

TEST(TextFunctions, TextsAreCutTo79Characters) {
    EXPECT_EQ(kit::removeBlanks(std::string(100, 'x')), std::string(79, 'x'));
    // The cut leaves a trailing blank that trimming then removes; "bc" never counts.
    EXPECT_EQ(kit::trimRight(std::string(78, 'a') + "  bc"), std::string(78, 'a'));
    // The 80th character lies beyond the cut: "1" then blanks, not 12.
    std::string number = "1" + std::string(78, ' ') + "2";
    EXPECT_EQ(kit::parseInteger(number), 1);
    EXPECT_DOUBLE_EQ(kit::parseReal(number), 1.0);
    EXPECT_EQ(kit::takeKitError(), 0);
}

}  // namespace
