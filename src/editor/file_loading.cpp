#include "editor/file_loading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "host/path_expansion.h"

namespace editor {
namespace {

LoadResult outcome(LoadOutcome what) { return LoadResult{what, {}}; }

// Fills bytes from done on until the file ends or bytes is full; false on a read error.
bool readOn(int fd, std::string& bytes, std::size_t& done) {
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads at most limit + 1 bytes, so that a file growing under us is still caught as too large.
LoadResult readOpened(int fd, std::size_t limit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return outcome(LoadOutcome::unreadable);
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        LoadResult tooLarge = outcome(LoadOutcome::tooLarge);
        tooLarge.size = static_cast<unsigned long long>(st.st_size);
        return tooLarge;
    }
    // Back to blocking reads: the descriptor was opened non-blocking only to be safe from FIFOs.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    LoadResult result{LoadOutcome::loaded, {}, 0};
    // Room for the size it has and one byte more: should it have grown since, reading goes on
    // up to the limit.
    result.bytes.resize(std::min<std::size_t>(limit, static_cast<std::size_t>(st.st_size)) + 1);
    std::size_t done = 0;
    if (!readOn(fd, result.bytes, done)) return outcome(LoadOutcome::unreadable);
    while (done == result.bytes.size() && done <= limit) {
        result.bytes.resize(std::min(limit + 1, std::max<std::size_t>(2 * done, 4096)));
        if (!readOn(fd, result.bytes, done)) return outcome(LoadOutcome::unreadable);
    }
    if (done > limit) return outcome(LoadOutcome::tooLarge);
    result.bytes.resize(done);
    result.size = done;
    return result;
}

}  // namespace

LoadResult readTextFile(const std::string& fileName, std::size_t maxBytes) {
    auto path = host::hostPath(fileName);
    if (!path) return outcome(LoadOutcome::unreadable);

    struct stat st {};
    if (::stat(path->c_str(), &st) != 0)
        return outcome(errno == ENOENT ? LoadOutcome::missing : LoadOutcome::unreadable);
    // Checked before opening: opening a device can already have an effect.
    if (!S_ISREG(st.st_mode)) return outcome(LoadOutcome::unreadable);

    int fd = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return outcome(errno == ENOENT ? LoadOutcome::missing : LoadOutcome::unreadable);
    LoadResult result = readOpened(fd, maxBytes);
    ::close(fd);
    return result;
}

}  // namespace editor
