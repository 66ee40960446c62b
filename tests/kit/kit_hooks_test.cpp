/*
 * Checks what the kit's hooks do when nobody has replaced them: the beep travels through the host
 * tone to its bell and clock, and the free memory comes from the system.
 */
#include "kit/kit_hooks.h"

#include <gtest/gtest.h>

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

    host::setBellHook(nullptr);
    host::setClock(nullptr);
    EXPECT_EQ(bells, (std::vector<std::pair<int, int>>{{500, 200}}));
    EXPECT_EQ(clock.monotonicMs(), 200) << "the tone's length is waited out";
}

TEST(KitHooks, HeapMeasureDefaultsToTheSystemsAvailableMemory) {
    kit::resetHooks();
    // The real amount differs by machine, so a low bound has to do.
    EXPECT_GT(kit::largestFreeBlock(), 4000u);
    kit::setHeapMeasure([] { return uint64_t{123}; });
    EXPECT_EQ(kit::largestFreeBlock(), 123u);
    // Keeps the fixed 123 from later tests.
    kit::resetHooks();
}

}  // namespace
