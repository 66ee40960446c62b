#include "host/host_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace host {

bool isTerminal(int fd) { return ::isatty(fd) != 0; }

std::optional<std::string> readHostFile(const std::string& path, std::size_t atMost) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    bool failed = false;
    while (bytes.size() < atMost) {
        // The smaller size keeps the last read within the limit: for 70000 bytes, 65536 and then
        // at most 4464.
        ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, atMost - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // An error part way discards what was read, so a caller does not take a fragment for the file.
    if (failed) return std::nullopt;
    return bytes;
}

Result ReadFile::open(const std::string& path) {
    close();
    const std::string doing = "opening " + path;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Result::fromErrno(doing);
    if (S_ISDIR(st.st_mode)) return Result::fromErrno(doing, EISDIR);
    if (!S_ISREG(st.st_mode)) return Result::fromErrno(doing, EINVAL);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Result::fromErrno(doing);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return Result::fromErrno(doing, error);
    }
    // Back to blocking reads: non-blocking was only the guard against FIFOs.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    size_ = static_cast<unsigned long long>(st.st_size);
    return {};
}

Result ReadFile::openAnyKind(const std::string& path) {
    close();
    const std::string doing = "opening " + path;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Result::fromErrno(doing);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Result::fromErrno(doing, EISDIR);
    }
    fd_ = fd;
    size_ = S_ISREG(st.st_mode) ? static_cast<unsigned long long>(st.st_size) : 0;
    return {};
}

void ReadFile::useStandardInput() {
    close();
    fd_ = standardInput;
    owned_ = false;
}

long ReadFile::read(char* buffer, std::size_t n) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, n);
        if (got < 0 && errno == EINTR) continue;
        return static_cast<long>(got);
    }
}

namespace {

// Fresh memory is otherwise given page by page as a read first touches it; asked for at once,
// the pages come faster. Only whole pages inside the range; refused (an older kernel) it
// costs nothing.
void makePagesAtOnce(char* buffer, std::size_t n) {
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(buffer);
    const uintptr_t first = (start + page - 1) / page * page;
    const uintptr_t end = (start + n) / page * page;
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

}  // namespace

long ReadFile::readFully(char* buffer, std::size_t n) {
    constexpr std::size_t worthPreparing = 1 << 20;
    if (n >= worthPreparing) makePagesAtOnce(buffer, n);
    std::size_t done = 0;
    while (done < n) {
        const long got = read(buffer + done, n - done);
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long>(done);
}

void ReadFile::close() {
    if (fd_ >= 0 && owned_) ::close(fd_);
    fd_ = -1;
    owned_ = true;
    size_ = 0;
}

bool canOpenHostFileReadWrite(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace host
