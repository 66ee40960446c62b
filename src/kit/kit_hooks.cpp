#include "kit/kit_hooks.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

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
    // Kept open and read again from its start: the view asks every second, and a reopen
    // each time would cost a path lookup and a file of its own.
    static const int memInfo = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    const ssize_t n = memInfo >= 0 ? ::pread(memInfo, buffer, sizeof buffer, 0) : -1;
    const std::string_view info(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    constexpr std::string_view key = "MemAvailable:";
    const size_t at = info.find(key);
    if (at != std::string_view::npos && (at == 0 || info[at - 1] == '\n')) {
        const char* p = info.data() + at + key.size();
        const char* end = info.data() + info.size();
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        uint64_t kilobytes = 0;
        if (std::from_chars(p, end, kilobytes).ec == std::errc()) return kilobytes * 1024;
    }
    long pages = ::sysconf(_SC_AVPHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
    // No way to tell: do not stop the program for want of a number.
    return std::numeric_limits<uint64_t>::max();
}

void resetHooks() {
    keySource = nullptr;
    toneHandler = nullptr;
    exitHandler = nullptr;
    refreshHook = nullptr;
    heapMeasure = nullptr;
}

}  // namespace kit
