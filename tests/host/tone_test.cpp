/*
 * Checks that a tone rings the bell hook and then waits out its length on the host clock. Bell and
 * clock write into one shared log, so a single comparison proves both the values and their order,
 * and no real time passes.
 */
#include "host/tone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/clock.h"

namespace {

class RecordingClock : public host::Clock {
public:
    explicit RecordingClock(std::vector<std::string>& log) : log_(log) {}
    int64_t monotonicMs() override { return elapsed; }
    host::LocalTime now() override { return {}; }
    // Moves the counted time on instead of sleeping.
    void sleepMs(int ms) override {
        elapsed += ms;
        log_.push_back("wait " + std::to_string(ms));
    }
    int64_t elapsed = 0;

private:
    std::vector<std::string>& log_;
};

class Tones : public ::testing::Test {
protected:
    void SetUp() override { host::setClock(&clock); }
    // Clock and hook are installed for the whole process but refer to members of this fixture, so
    // they must go before it does.
    void TearDown() override {
        host::setClock(nullptr);
        host::setBellHook(nullptr);
    }
    std::vector<std::string> log;
    // Declared after the log it refers to, so it is also destroyed first.
    RecordingClock clock{log};
};

TEST_F(Tones, BellSoundsThenTheLengthIsWaitedOnTheProgramClock) {
    host::setBellHook([&](int hz, int ms) { log.push_back("bell " + std::to_string(hz) + " " + std::to_string(ms)); });
    host::tone(555, 222);
    host::tone(1000, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"bell 555 222", "wait 222", "bell 1000 100", "wait 100"}));
    // 222 and 100 ms add up.
    EXPECT_EQ(clock.elapsed, 322);
}

TEST_F(Tones, WithoutABellOnlyTheWaitRemains) {
    host::tone(700, 200);
    EXPECT_EQ(log, std::vector<std::string>{"wait 200"});
}

TEST_F(Tones, DelayWaitsOnlyForPositiveLengths) {
    host::delayMs(1500);
    host::delayMs(0);
    host::delayMs(-5);
    // A tone of length 0 leaves no wait in the log either.
    host::tone(440, 0);
    EXPECT_EQ(log, std::vector<std::string>{"wait 1500"});
}

}  // namespace
