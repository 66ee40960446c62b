#include "editor/file_loading.h"

#include <algorithm>
#include <cerrno>

#include "host/host_file.h"
#include "host/path_expansion.h"

namespace editor {
namespace {

LoadResult outcome(LoadOutcome what) { return LoadResult{what, {}}; }

// Fills bytes from done on until the file ends or bytes is full; false on a read error.
bool readOn(host::ReadFile& file, std::string& bytes, std::size_t& done) {
    while (done < bytes.size()) {
        const long n = file.read(bytes.data() + done, bytes.size() - done);
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads at most limit + 1 bytes, so that a file growing under us is still caught as too large.
LoadResult readOpened(host::ReadFile& file, std::size_t limit) {
    if (file.size() > limit) {
        LoadResult tooLarge = outcome(LoadOutcome::tooLarge);
        tooLarge.size = file.size();
        return tooLarge;
    }
    LoadResult result{LoadOutcome::loaded, {}, 0};
    // Room for the size it had and one byte more: should it have grown since, reading goes on
    // up to the limit.
    result.bytes.resize(std::min<std::size_t>(limit, static_cast<std::size_t>(file.size())) + 1);
    std::size_t done = 0;
    if (!readOn(file, result.bytes, done)) return outcome(LoadOutcome::unreadable);
    while (done == result.bytes.size() && done <= limit) {
        result.bytes.resize(std::min(limit + 1, std::max<std::size_t>(2 * done, 4096)));
        if (!readOn(file, result.bytes, done)) return outcome(LoadOutcome::unreadable);
    }
    if (done > limit) return outcome(LoadOutcome::tooLarge);
    result.bytes.resize(done);
    result.size = done;
    return result;
}

}  // namespace

LoadResult readTextFile(const std::string& fileName, std::size_t maxBytes) {
    auto path = host::hostPath(fileName, host::NameForm::host);
    if (!path) return outcome(LoadOutcome::unreadable);
    host::ReadFile file;
    if (const host::Result opened = file.open(*path); !opened)
        return outcome(opened.error() == ENOENT ? LoadOutcome::missing : LoadOutcome::unreadable);
    return readOpened(file, maxBytes);
}

}  // namespace editor
