/*
 * Keeps the program's replaceable functions together in one part of the program state. Each setter
 * moves a function in, and the matching call tests that hook at the moment of use, so a hook can
 * be changed or emptied at any time. An empty hook leads to a built-in fallback, or to nothing for
 * the refresh.
 */
#include "kit/kit_hooks.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "host/program_state.h"
#include "host/system_memory.h"
#include "host/tone.h"

namespace kit {

namespace {

// What the program wires the kit to; empty hooks fall back to the host's.
struct KitHooks {
    std::function<uint16_t()> keySource;
    std::function<void(int, int)> toneHandler;
    std::function<void(int)> exitHandler;
    std::function<void()> refreshHook;
    std::function<uint64_t()> heapMeasure;
};

KitHooks& hooks() { return host::programState().part<KitHooks>(); }

}  // namespace

void setKeySource(std::function<uint16_t()> source) { hooks().keySource = std::move(source); }
bool hasKeySource() { return static_cast<bool>(hooks().keySource); }
// The fallback 0x011B is scan code 1 with character 27, which translateKey turns into kitKeyEsc.
uint16_t nextKey() { return hooks().keySource ? hooks().keySource() : 0x011B; }

void setToneHandler(std::function<void(int, int)> handler) { hooks().toneHandler = std::move(handler); }
void playTone(int hz, int ms) {
    if (hooks().toneHandler)
        hooks().toneHandler(hz, ms);
    else
        host::tone(hz, ms);
}

void setExitHandler(std::function<void(int)> handler) { hooks().exitHandler = std::move(handler); }
// An installed handler may return, and then this returns too, so callers must be ready to carry on
// after it.
void endProgram(int exitCode) {
    if (hooks().exitHandler)
        hooks().exitHandler(exitCode);
    else
        std::exit(exitCode);
}

void setRefresh(std::function<void()> refresh) { hooks().refreshHook = std::move(refresh); }
void refreshScreen() {
    if (hooks().refreshHook) hooks().refreshHook();
}

void setHeapMeasure(std::function<uint64_t()> measure) { hooks().heapMeasure = std::move(measure); }
uint64_t largestFreeBlock() { return hooks().heapMeasure ? hooks().heapMeasure() : systemAvailableMemory(); }

// With the maximum as the answer, the comparison in ensureHeap passes for every size.
uint64_t systemAvailableMemory() {
    // No way to tell: do not stop the program for want of a number.
    return host::availableMemory().value_or(std::numeric_limits<uint64_t>::max());
}

void resetHooks() { hooks() = {}; }

}  // namespace kit
