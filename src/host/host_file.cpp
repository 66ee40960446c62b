#include "host/host_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace host {

bool isTerminal(int fd) { return ::isatty(fd) != 0; }

std::optional<std::string> readHostFile(const std::string& path, std::size_t atMost) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    bool failed = false;
    while (bytes.size() < atMost) {
        ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, atMost - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (failed) return std::nullopt;
    return bytes;
}

}  // namespace host
