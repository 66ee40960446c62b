#include "host/system_memory.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <string_view>

namespace host {

std::optional<std::uint64_t> availableMemory() {
    // Kept open and read again from its start: the free-memory view asks every second, and a
    // reopen each time would cost a path lookup and a file of its own.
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
        std::uint64_t kilobytes = 0;
        if (std::from_chars(p, end, kilobytes).ec == std::errc()) return kilobytes * 1024;
    }
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return std::nullopt;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace host
