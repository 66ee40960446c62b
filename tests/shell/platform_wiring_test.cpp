/*
 * Runs startPlatform, stopPlatform and dosShell against a headless terminal, whose counts of
 * presents, bells, suspends, resumes and invalidates show what reached it. Each test starts the
 * platform itself, and the fixture stops it and resets the kit afterwards, because tones and the
 * kit are reached through free functions whose state would outlast a test. For the DOS shell,
 * COMSPEC names a small script that leaves a file behind as proof that it ran, and the banner is
 * read from the captured standard output.
 */
#include "shell/platform_wiring.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "host/tone.h"
#include "kit/kit_hooks.h"
#include "kit/kit_startup.h"
#include "kit/screen_stack.h"
#include "kit/text_screen.h"
#include "shell/shell_operations.h"
#include "shell_fixture.h"
#include "terminal/headless_terminal.h"
#include "ui/application.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied into a string at once, since setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    // Empty means the variable was not set, which differs from set to an empty string: the
    // destructor then removes it.
    std::optional<std::string> old_;
};

class Platform : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The process number keeps test processes that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("platform_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    // The first test has already stopped the platform itself, so stopPlatform must bear a second
    // call.
    void TearDown() override {
        stopPlatform();
        kit::resetKit();
        fs::remove_all(dir);
        ShellFixture::TearDown();
    }
    // A command interpreter that notes it ran, with the exit status given.
    std::string interpreter(int status) {
        const fs::path script = dir / "interpreter.sh";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it is made executable and run.
        std::ofstream(script) << "#!/bin/sh\necho ran >" << (dir / "ran").string() << "\nexit " << status << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }
    fs::path dir;
};

TEST_F(Platform, KitStartsOnAClearedScreenAndTakesTonesAndKeysFromTheTerminal) {
    // Counts are compared with their value at this point, since the fixture may have presented
    // screens already.
    const int presents = t.presentCount();
    startPlatform(false);
    EXPECT_EQ(t.presentCount(), presents) << "the cleared start screen waits for the first real one";
    kit::refreshScreen();
    EXPECT_EQ(t.presentCount(), presents + 1) << "and is shown when the kit asks";
    EXPECT_EQ(kit::screenDepth(), 1);
    EXPECT_FALSE(kit::isColourDisplay());

    host::tone(555, 222);
    EXPECT_EQ(t.bellCount(), 1);

    // mouse input on the way is passed over; the key comes as its BIOS code
    t.script().mouseClick(3, 3).key(term::kbF1);
    EXPECT_EQ(kit::nextKey(), term::kbF1);

    stopPlatform();
    host::tone(555, 222);
    EXPECT_EQ(t.bellCount(), 1) << "unhooked from the terminal";
}

TEST_F(Platform, DosShellHandsTheTerminalOverWritesTheBannerAndRedrawsAfterwards) {
    startPlatform(true);
    // The interpreter's exit status of 3 must not matter: the terminal is resumed just as after 0.
    ScopedEnv comspec("COMSPEC", interpreter(3));
    const int invalidates = t.invalidateCount();
    // The script's own "ran" goes to a file, so the captured text is the banner alone.
    testing::internal::CaptureStdout();
    dosShell();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Geben Sie EXIT ein, um zum Programm zurückzukehren...\n");  // UTF-8
    EXPECT_TRUE(fs::exists(dir / "ran"));
    EXPECT_EQ(t.suspendCount(), 1);
    EXPECT_EQ(t.resumeCount(), 1);
    EXPECT_FALSE(t.suspended());
    EXPECT_GT(t.invalidateCount(), invalidates) << "every cell is sent again";
}

TEST_F(Platform, TonesAndTheKitsRefreshFollowTheRunningApplicationToItsTerminal) {
    startPlatform(true);
    const int presents = t.presentCount();
    // Declared outside the block, so it outlives the application that draws on it and can still be
    // counted afterwards.
    term::HeadlessTerminal other(80, 25);
    const auto ringAndRefresh = [] {
        host::tone(440, 0);
        kit::refreshScreen();
    };
    // The one bell and screen the second application's terminal got; the first got none.
    const auto expectOnlyTheSecondOnce = [&] {
        EXPECT_EQ(other.bellCount(), 1);
        EXPECT_EQ(other.presentCount(), 1);
        EXPECT_EQ(t.bellCount(), 0);
        EXPECT_EQ(t.presentCount(), presents);
    };
    {
        ui::Application second(other);
        ringAndRefresh();
        expectOnlyTheSecondOnce();
    }
    // No application runs: no terminal to ring or to show the kit's screen on.
    ringAndRefresh();
    // The same totals as before: the second ring and refresh added nothing on either terminal.
    expectOnlyTheSecondOnce();
}

TEST_F(Platform, TheBannerBeforeThePromptEndsWithoutALineBreak) {
    startPlatform(true, Banner::beforePrompt);
    ScopedEnv comspec("COMSPEC", interpreter(0));
    testing::internal::CaptureStdout();
    dosShell();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Geben Sie EXIT ein, um zum Programm zurückzukehren...");
    EXPECT_EQ(t.suspendCount(), 1);
    EXPECT_EQ(t.resumeCount(), 1);
}

TEST_F(Platform, DosShellWithAnInterpreterThatCannotStartStillComesBack) {
    startPlatform(true);
    ScopedEnv comspec("COMSPEC", (dir / "no-such-interpreter").string());
    const int invalidates = t.invalidateCount();
    testing::internal::CaptureStdout();
    dosShell();
    // Ends the capture; the text itself is not checked here.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(t.resumeCount(), 1);
    EXPECT_FALSE(t.suspended());
    EXPECT_GT(t.invalidateCount(), invalidates);
    // The menu bar is back in the top row, so the screen was drawn again and not just resumed.
    EXPECT_TRUE(row(0).find("File") != std::string::npos);
}

}  // namespace
}  // namespace shell
