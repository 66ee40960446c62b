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
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array, and
    // dir is taken from it only after the call.
    void SetUp() override {
        char pattern[] = "/tmp/job_program_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    // sh -c SCRIPT -: the script sees the job on its standard input
    static host::JobRenderer shell(const std::string& script) { return host::programJobRenderer({"sh", "-c", script}); }
    // Directory order is unspecified, hence the sort. Failure cases use this to see that the
    // folder is still empty.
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
    // Ten bytes with a NUL in the middle: the job has to travel by length, not as a C string.
    auto first = upper(folder.string(), std::string("erster\0job", 10));
    ASSERT_TRUE(first);
    EXPECT_EQ(first.file, (folder / "druck-0001.pdf").string());
    EXPECT_EQ(contents(first.file), std::string("ERSTER\0JOB", 10));
    // Takes number 2 by hand. The next job must skip to 0003 and leave this file as it is.
    std::ofstream(folder / "druck-0002.pdf") << "kept";
    auto third = upper(folder.string(), "dritter");
    ASSERT_TRUE(third);
    EXPECT_EQ(third.file, (folder / "druck-0003.pdf").string());
    EXPECT_EQ(contents(folder / "druck-0002.pdf"), "kept");
    EXPECT_EQ(contents(third.file), "DRITTER");
    // a job larger than a pipe holds
    const std::string big(1 << 20, 'x');
    // tr writes while it still reads, so a megabyte passes only if neither side ends up waiting
    // for the other.
    auto large = upper(folder.string(), big);
    ASSERT_TRUE(large);
    EXPECT_EQ(fs::file_size(large.file), big.size());
}

TEST_F(JobProgramTest, AFailureLeavesNoFileBehind) {
    // A case pairs a failing renderer with the start of its reason. Only the start is compared,
    // because the text after it can be long, as with the 300000 letters on standard error.
    struct Case {
        const char* what;
        host::JobRenderer renderer;
        const char* reason;  // how the reason begins
    } cases[] = {
        {"the program fails", shell("cat >/dev/null; echo 'escp2pdf: no room' >&2; exit 1"),
         "sh ended with status 1 (standard error: escp2pdf: no room)"},
        {"it writes nothing", shell("cat >/dev/null"), "sh wrote nothing"},
        {"it stops reading early", shell("head -c 1 >/dev/null; echo x; exit 1"), "sh ended with status 1"},
        {"it is killed", shell("kill -9 $$"), "sh was ended by signal 9"},
        {"its complaints outgrow a pipe before it reads",
         shell("head -c 300000 /dev/zero | tr '\\0' e >&2; cat; exit 3"),
         "sh ended with status 3 (standard error: eeee"},
        {"there is no such program", host::programJobRenderer({"/nonexistent/escp2pdf"}),
         "/nonexistent/escp2pdf could not be started: No such file or directory"},
    };
    for (const Case& c : cases) {
        // 200000 bytes exceed the usual 64 KiB pipe on Linux, so a program that quits early leaves
        // part of the job unwritten. The exit status must still be given as the reason, not the
        // broken write.
        const host::FiledJob filed = c.renderer(dir.string(), std::string(200000, 'j'));
        EXPECT_FALSE(filed) << c.what;
        EXPECT_TRUE(filed.reason.starts_with(c.reason)) << c.what << ": " << filed.reason;
        // Some of these programs do write output before they fail, such as the "x" of the one that
        // stops reading early. That partial output must not stay in the folder.
        EXPECT_TRUE(files().empty()) << c.what << ": " << (files().empty() ? "" : files().front());
    }
    // a folder that cannot be made
    std::ofstream(dir / "datei") << "x";
    // datei is a regular file, so no folder can be made below it, and the job fails although cat
    // itself would succeed.
    EXPECT_FALSE(shell("cat")((dir / "datei" / "pdf").string(), "job"));
}

TEST(ProgramBeside, ThePathBesideTheRunningProgramElseTheBareName) {
    EXPECT_EQ(host::programBeside("no-such-program-here"), "no-such-program-here");
    // the test binary lies beside itself
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // Only the file name is passed in; the full path must come back, since a file of that name
    // exists in the running program's folder.
    EXPECT_EQ(host::programBeside(fs::path(self).filename().string()), self);
}

}  // namespace
