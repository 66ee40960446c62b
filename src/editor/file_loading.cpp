#include "editor/file_loading.h"

#include <cerrno>

#include "host/host_file.h"
#include "host/path_expansion.h"

namespace editor {
namespace {

LoadResult outcome(LoadOutcome what) { return LoadResult{what, {}}; }

// Reads at most limit + 1 bytes, so that a file growing under us is still caught as too large.
LoadResult readOpened(host::ReadFile& file, std::size_t limit) {
    if (file.size() > limit) return outcome(LoadOutcome::tooLarge);
    LoadResult result{LoadOutcome::loaded, {}};
    result.bytes.resize(limit + 1);
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        const long n = file.read(result.bytes.data() + done, result.bytes.size() - done);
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
    host::ReadFile file;
    if (const host::Result opened = file.open(*path); !opened)
        return outcome(opened.error() == ENOENT ? LoadOutcome::missing : LoadOutcome::unreadable);
    return readOpened(file, maxBytes);
}

}  // namespace editor
