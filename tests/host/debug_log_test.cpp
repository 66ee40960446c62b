/*
 * Checks the failure log, a text file named by the variable ZAK_DEBUG_LOG. The fixture provides an
 * empty directory and a clock that stands still, so whole lines can be compared, and an empty
 * directory afterwards proves that nothing was written.
 */
#include "host/debug_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "host/clock.h"
#include "host/drive_fixture.h"
#include "host/file_bytes.h"

namespace {

namespace fs = std::filesystem;
using hosttest::ScopedEnv;

// Reports one fixed moment with single-digit parts, which shows whether the log pads them: 7:5:9
// must appear as 07:05:09.
class FixedClock : public host::Clock {
public:
    int64_t monotonicMs() override { return 0; }
    host::LocalTime now() override {
        host::LocalTime t;
        t.year = 2026, t.month = 12, t.day = 2, t.hour = 7, t.minute = 5, t.second = 9;
        return t;
    }
    void sleepMs(int) override {}
};

class DebugLog : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/debug_log_XXXXXX";
        // mkdtemp writes the final name into the array, so it cannot be given a string literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        host::setClock(&clock);
    }
    void TearDown() override {
        // The clock is a member of this fixture, so it has to be unregistered before it is
        // destroyed.
        host::setClock(nullptr);
        fs::remove_all(dir);
    }
    std::string logged() const { return hosttest::contents(dir / "zak.log"); }
    fs::path dir;
    FixedClock clock;
};

TEST_F(DebugLog, EachFailureIsOneDatedLineAppended) {
    ScopedEnv log("ZAK_DEBUG_LOG", (dir / "zak.log").string());
    // A result made from an errno value brings the system's wording with it, here for ENOSPC.
    host::logFailure("print job failed", host::Result::fromErrno("writing to /dev/full", ENOSPC));
    host::logFailure("printer not ready", host::Result::failure("no job renderer for pdf: jobs"));
    EXPECT_EQ(logged(), "2026-12-02 07:05:09 print job failed: writing to /dev/full: No space left on device\n"
                        "2026-12-02 07:05:09 printer not ready: no job renderer for pdf: jobs\n");
}

TEST_F(DebugLog, SuccessesAndAnUnsetVariableWriteNothing) {
    {
        ScopedEnv log("ZAK_DEBUG_LOG", (dir / "zak.log").string());
        // A default result means success.
        host::logFailure("print job failed", host::Result{});
    }
    // No variable and an empty one both switch the log off.
    for (const std::optional<std::string>& value : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        ScopedEnv log("ZAK_DEBUG_LOG", value);
        host::logFailure("print job failed", host::Result::failure("lost"));
    }
    EXPECT_TRUE(fs::is_empty(dir)) << "no log file made";
}

TEST_F(DebugLog, ALogThatCannotBeWrittenIsNoFailureOfItsOwn) {
    // The parent directory does not exist, so opening the log fails. The call must return quietly
    // and must not create the directory.
    ScopedEnv log("ZAK_DEBUG_LOG", (dir / "missing" / "zak.log").string());
    host::logFailure("print job failed", host::Result::failure("lost"));
    EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
