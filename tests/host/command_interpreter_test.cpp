/*
 * Checks how a shell is chosen, how a DOS command line becomes its arguments, and how it is run as
 * a child. Hooks around the run give the terminal away and take it back, and the fixture records
 * their calls to prove the order. The tests start real shells and send real signals.
 */
#include "host/command_interpreter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "host/dos_path.h"
#include "host/drive_fixture.h"
#include "host/program_path.h"

namespace {

using hosttest::ScopedEnv;
using Args = std::vector<std::string>;

TEST(CommandInterpreter, ComspecThenShellThenPlainSh) {
    struct Case {
        std::optional<std::string> comspec, shell;
        const char* chosen;
    };
    // An empty variable counts as none, so the choice moves on to the next one.
    const Case cases[] = {
        {"/opt/cmd", "/bin/bash", "/opt/cmd"},
        {std::nullopt, "/bin/bash", "/bin/bash"},
        {"", "/bin/zsh", "/bin/zsh"},
        {std::nullopt, std::nullopt, "/bin/sh"},
        {"", "", "/bin/sh"},
    };
    for (const auto& c : cases) {
        ScopedEnv comspec("COMSPEC", c.comspec);
        ScopedEnv shell("SHELL", c.shell);
        EXPECT_EQ(host::commandInterpreter(), c.chosen);
    }
}

TEST(CommandInterpreter, DosCommandLinesBecomeDashC) {
    ScopedEnv comspec("COMSPEC", "/bin/sh");
    struct Case {
        const char* command;
        Args args;
    };
    // The switch /C is recognised in either case, but just when a blank or the end follows; /Cls
    // is therefore passed on whole. With nothing left to run, the shell starts without arguments.
    const Case cases[] = {
        {"", {"/bin/sh"}},
        {"   ", {"/bin/sh"}},
        {"/C type buch.txt", {"/bin/sh", "-c", "type buch.txt"}},
        {"/c ls", {"/bin/sh", "-c", "ls"}},
        {"/C", {"/bin/sh"}},
        {"/Cls", {"/bin/sh", "-c", "/Cls"}},
        {"echo 'a b'; exit", {"/bin/sh", "-c", "echo 'a b'; exit"}},
    };
    for (const auto& c : cases) EXPECT_EQ(host::interpreterArguments(c.command), c.args) << c.command;
}

class ChildProcess : public ::testing::Test {
protected:
    void SetUp() override {
        host::setChildProcessHooks({[this] { log.push_back("suspend"); }, [this] { log.push_back("resume"); },
                                    [this](const std::string& t) { log.push_back("text " + t); }});
    }
    // The hooks hold a pointer to this fixture and must be gone before it is destroyed.
    void TearDown() override { host::setChildProcessHooks({}); }
    std::vector<std::string> log;
};

TEST_F(ChildProcess, TerminalIsHandedBackAroundTheChild) {
    ScopedEnv comspec("COMSPEC", "/bin/sh");
    EXPECT_EQ(host::runCommandInterpreter("/C exit 7", "Geben Sie EXIT ein"), 7);
    // The text comes after suspend, when the terminal no longer belongs to the program.
    EXPECT_EQ(log, (Args{"suspend", "text Geben Sie EXIT ein", "resume"}));
}

TEST_F(ChildProcess, InterpreterThatCannotStartFailsAndTheScreenComesBack) {
    ScopedEnv comspec("COMSPEC", "/nonexistent/interpreter");
    char logName[] = "/tmp/interpreter_log_XXXXXX";
    // Creates the file and replaces the X letters in place, hence the array. The descriptor is not
    // needed, as the log is written by name.
    const int fd = ::mkstemp(logName);
    ASSERT_GE(fd, 0);
    ::close(fd);
    {
        ScopedEnv debugLog("ZAK_DEBUG_LOG", std::string(logName));
        EXPECT_EQ(host::runCommandInterpreter(), -1);
    }
    // The resume hook has to run on failure too. No text was passed, so none is recorded.
    EXPECT_EQ(log, (Args{"suspend", "resume"}));
    // the reason, for the user who has to find out why nothing started
    std::ifstream in(logName);
    const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::unlink(logName);
    // The line starts with the current date and time, so just its end can be compared.
    EXPECT_TRUE(line.ends_with(" DOS shell: starting /nonexistent/interpreter: No such file or directory\n")) << line;
}

// In the commands, $PPID is the test program and $$ the shell itself. A child ended by signal 2 is
// reported as 128 + 2 = 130, the usual shell convention.
TEST_F(ChildProcess, InterruptReachesOnlyTheChild) {
    ScopedEnv comspec("COMSPEC", "/bin/sh");
    struct sigaction before {};
    // A null new action just reads the current one.
    sigaction(SIGINT, nullptr, &before);
    // The parent gets an interrupt while waiting and must survive it.
    EXPECT_EQ(host::runCommandInterpreter("kill -INT $PPID; exit 3"), 3);
    // The child itself has the default reaction again.
    EXPECT_EQ(host::runCommandInterpreter("kill -INT $$; exit 0"), 128 + SIGINT);
    struct sigaction after {};
    sigaction(SIGINT, nullptr, &after);
    // Ignoring the interrupt must be limited to the wait; afterwards the earlier handler is back.
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST(ProgramPath, NamesTheRunningTestProgram) {
    std::string path = host::programPath();
    ASSERT_TRUE(host::isHostAbsolute(path));
    host::PathSplit split = host::splitPath(path);
    // Joining both parts gives the full file name whether or not it has an extension.
    EXPECT_EQ(split.name + split.extension, "host_tests");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

}  // namespace
