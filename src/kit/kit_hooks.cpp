#include "kit/kit_hooks.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "host/system_memory.h"
#include "host/tone.h"

namespace kit {

namespace {

std::function<uint16_t()> keySource;
std::function<void(int, int)> toneHandler;
std::function<void(int)> exitHandler;
std::function<void()> refreshHook;
std::function<uint64_t()> heapMeasure;

}  // namespace

void setKeySource(std::function<uint16_t()> source) { keySource = std::move(source); }
bool hasKeySource() { return static_cast<bool>(keySource); }
uint16_t nextKey() { return keySource ? keySource() : 0x011B; }

void setToneHandler(std::function<void(int, int)> handler) { toneHandler = std::move(handler); }
void playTone(int hz, int ms) {
    if (toneHandler)
        toneHandler(hz, ms);
    else
        host::tone(hz, ms);
}

void setExitHandler(std::function<void(int)> handler) { exitHandler = std::move(handler); }
void endProgram(int exitCode) {
    if (exitHandler)
        exitHandler(exitCode);
    else
        std::exit(exitCode);
}

void setRefresh(std::function<void()> refresh) { refreshHook = std::move(refresh); }
void refreshScreen() {
    if (refreshHook) refreshHook();
}

void setHeapMeasure(std::function<uint64_t()> measure) { heapMeasure = std::move(measure); }
uint64_t largestFreeBlock() { return heapMeasure ? heapMeasure() : systemAvailableMemory(); }

uint64_t systemAvailableMemory() {
    // No way to tell: do not stop the program for want of a number.
    return host::availableMemory().value_or(std::numeric_limits<uint64_t>::max());
}

void resetHooks() {
    keySource = nullptr;
    toneHandler = nullptr;
    exitHandler = nullptr;
    refreshHook = nullptr;
    heapMeasure = nullptr;
}

}  // namespace kit
