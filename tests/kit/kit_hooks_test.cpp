/*
 * Checks what the kit falls back on when no hook is set: the host's tone for the beep and the
 * system's available memory for the heap measure. Hooks are global, so the tests reset them before
 * relying on the defaults. The last test counts open descriptors to see how the memory figure is
 * read.
 */
#include "kit/kit_hooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/tone.h"
#include "kit/kit_beep.h"
#include "terminal/scripted_clock.h"

namespace {

TEST(KitHooks, BeepGoesThroughTheHostToneByDefault) {
    kit::resetHooks();
    kit::resetKitBeep();
    term::ScriptedClock clock;
    host::setClock(&clock);
    std::vector<std::pair<int, int>> bells;
    host::setBellHook([&](int hz, int ms) { bells.emplace_back(hz, ms); });

    kit::kitBeep();

    // The hook and the clock refer to locals of this test, so the host must let go of them before
    // it returns.
    host::setBellHook(nullptr);
    host::setClock(nullptr);
    EXPECT_EQ(bells, (std::vector<std::pair<int, int>>{{500, 200}}));
    EXPECT_EQ(clock.monotonicMs(), 200) << "the tone's length is waited out";
}

TEST(KitHooks, HeapMeasureDefaultsToTheSystemsAvailableMemory) {
    kit::resetHooks();
    EXPECT_GT(kit::largestFreeBlock(), 4000u);
    kit::setHeapMeasure([] { return uint64_t{123}; });
    EXPECT_EQ(kit::largestFreeBlock(), 123u);
    kit::resetHooks();
}

// How many descriptors are open, and how many of them on this file.
std::pair<int, int> openFiles(const std::string& path) {
    std::pair<int, int> n;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        // The directory iterator's own descriptor is counted too, but equally in each call, so two
        // results can be compared.
        ++n.first;
        std::error_code error;
        n.second += std::filesystem::read_symlink(e.path(), error).string() == path;
    }
    return n;
}

// The system's figure, MemAvailable of /proc/meminfo, read each second by the free-memory
// view: the file is opened once and read again, not reopened for every reading.
TEST(KitHooks, TheSystemsFigureIsReadAgainWithoutReopeningTheFile) {
    uint64_t kilobytes = 0;
    {
        // The inner block closes this stream before the descriptors are counted; left open, it
        // would make two on the file.
        std::ifstream in("/proc/meminfo");
        std::string key;
        while (in >> key && key != "MemAvailable:") in.ignore(1 << 10, '\n');
        if (!(in >> kilobytes)) GTEST_SKIP() << "SKIP: no MemAvailable in /proc/meminfo";
    }
    const uint64_t first = kit::systemAvailableMemory();
    // The file counts in units of 1024 bytes. A fifth of leeway allows for memory changing between
    // the two readings.
    EXPECT_NEAR(double(first), double(kilobytes) * 1024, double(kilobytes) * 1024 * 0.2);
    const std::pair<int, int> files = openFiles("/proc/meminfo");
    EXPECT_EQ(files.second, 1) << "the file is kept open between readings";
    for (int i = 0; i < 50; ++i) EXPECT_GT(kit::systemAvailableMemory(), 0u);
    EXPECT_EQ(openFiles("/proc/meminfo"), files);
}

}  // namespace
