// Jobs rendered by a program of their own: the job on its standard input, its output filed
// under the next free number.
#include "host/job_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class JobProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/job_program_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    // sh -c SCRIPT -: the script sees the job on its standard input
    static host::JobRenderer shell(const std::string& script) { return host::programJobRenderer({"sh", "-c", script}); }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir;
};

TEST_F(JobProgramTest, WhatTheProgramWritesIsFiledUnderTheNextFreeNumber) {
    const host::JobRenderer upper = shell("tr a-z A-Z");
    const fs::path folder = dir / "neu" / "pdf";  // made when missing
    auto first = upper(folder.string(), std::string("erster\0job", 10));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (folder / "druck-0001.pdf").string());
    EXPECT_EQ(contents(*first), std::string("ERSTER\0JOB", 10));
    std::ofstream(folder / "druck-0002.pdf") << "kept";
    auto third = upper(folder.string(), "dritter");
    ASSERT_TRUE(third);
    EXPECT_EQ(*third, (folder / "druck-0003.pdf").string());
    EXPECT_EQ(contents(folder / "druck-0002.pdf"), "kept");
    EXPECT_EQ(contents(*third), "DRITTER");
    // a job larger than a pipe holds
    const std::string big(1 << 20, 'x');
    auto large = upper(folder.string(), big);
    ASSERT_TRUE(large);
    EXPECT_EQ(fs::file_size(*large), big.size());
}

TEST_F(JobProgramTest, AFailureLeavesNoFileBehind) {
    struct Case {
        const char* what;
        host::JobRenderer renderer;
    } cases[] = {
        {"the program fails", shell("cat; exit 1")},
        {"it writes nothing", shell("cat >/dev/null")},
        {"it stops reading early", shell("head -c 1 >/dev/null; echo x; exit 1")},
        {"it is killed", shell("kill -9 $$")},
        {"there is no such program", host::programJobRenderer({"/nonexistent/escp2pdf"})},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.renderer(dir.string(), std::string(200000, 'j'))) << c.what;
        EXPECT_TRUE(files().empty()) << c.what << ": " << (files().empty() ? "" : files().front());
    }
    // a folder that cannot be made
    std::ofstream(dir / "datei") << "x";
    EXPECT_FALSE(shell("cat")((dir / "datei" / "pdf").string(), "job"));
}

TEST(ProgramBeside, ThePathBesideTheRunningProgramElseTheBareName) {
    EXPECT_EQ(host::programBeside("no-such-program-here"), "no-such-program-here");
    // the test binary lies beside itself
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(host::programBeside(fs::path(self).filename().string()), self);
}

}  // namespace
