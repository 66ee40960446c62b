#include "editor/file_loading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/path_expansion.h"

namespace editor {
namespace {

LoadResult outcome(LoadOutcome what) { return LoadResult{what, {}}; }

// Reads at most limit + 1 bytes, so that a file growing under us is still caught as too large.
LoadResult readOpened(int fd, std::size_t limit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return outcome(LoadOutcome::unreadable);
    if (static_cast<unsigned long long>(st.st_size) > limit) return outcome(LoadOutcome::tooLarge);
    // Back to blocking reads: the descriptor was opened non-blocking only to be safe from FIFOs.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    LoadResult result{LoadOutcome::loaded, {}};
    result.bytes.resize(limit + 1);
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        ssize_t n = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return outcome(LoadOutcome::unreadable);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > limit) return outcome(LoadOutcome::tooLarge);
    result.bytes.resize(done);
    return result;
}

}  // namespace

LoadResult readTextFile(const std::string& fileName, std::size_t maxBytes) {
    auto path = host::hostPath(fileName, host::NameForm::host);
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
