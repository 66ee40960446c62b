#include "host/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "host/path_expansion.h"

namespace host {
namespace {

std::optional<struct stat> statOf(const std::string& name) {
    auto path = hostPath(name);
    struct stat st {};
    if (!path || ::stat(path->c_str(), &st) != 0) return std::nullopt;
    return st;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int openForWriting(const std::string& name) {
    auto path = hostPath(name);
    if (!path) return -1;
    return ::open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

}  // namespace

bool fileExists(const std::string& name) {
    auto st = statOf(name);
    return st && !S_ISDIR(st->st_mode);
}

bool isDirectory(const std::string& name) {
    auto st = statOf(name);
    return st && S_ISDIR(st->st_mode);
}

bool canOpenReadWrite(const std::string& name) {
    auto path = hostPath(name);
    if (!path || !fileExists(name)) return false;
    int fd = ::open(path->c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool createFile(const std::string& name) {
    int fd = openForWriting(name);
    if (fd < 0) return false;
    return ::close(fd) == 0;
}

bool deleteFile(const std::string& name) {
    auto path = hostPath(name);
    if (!path || isDirectory(name)) return false;
    return ::unlink(path->c_str()) == 0;
}

bool renameFile(const std::string& from, const std::string& to) {
    auto source = hostPath(from);
    auto target = hostPath(to);
    if (!source || !target) return false;
    if (::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, target->c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the no-replace flag: check first.
    struct stat st {};
    if (::lstat(target->c_str(), &st) == 0) return false;
    return ::rename(source->c_str(), target->c_str()) == 0;
}

std::optional<std::string> readFile(const std::string& name) {
    auto path = hostPath(name);
    if (!path) return std::nullopt;
    int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    bool failed = false;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (failed) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& name, const std::string& bytes) {
    int fd = openForWriting(name);
    if (fd < 0) return false;
    bool written = writeAll(fd, bytes);
    return (::close(fd) == 0) && written;
}

}  // namespace host
