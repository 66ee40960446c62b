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
    const long n = file.readFully(bytes.data() + done, bytes.size() - done);
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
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

LoadResult readTextFileInto(const std::string& fileName, std::size_t maxBytes,
                            const std::function<char*(std::size_t)>& place) {
    auto path = host::hostPath(fileName, host::NameForm::host);
    if (!path) return outcome(LoadOutcome::unreadable);
    host::ReadFile file;
    if (const host::Result opened = file.open(*path); !opened)
        return outcome(opened.error() == ENOENT ? LoadOutcome::missing : LoadOutcome::unreadable);
    LoadResult result = outcome(LoadOutcome::tooLarge);
    result.size = file.size();
    if (file.size() > maxBytes) return result;
    const auto size = static_cast<std::size_t>(file.size());
    char* at = place(size);
    if (!at) return result;
    const long read = file.readFully(at, size);
    if (read < 0) return outcome(LoadOutcome::unreadable);
    const auto done = static_cast<std::size_t>(read);
    char more = 0;
    const long extra = file.read(&more, 1);
    if (extra < 0) return outcome(LoadOutcome::unreadable);
    // shorter or longer than it was: read again the ordinary way
    if (done < size || extra > 0) return readTextFile(fileName, maxBytes);
    result.outcome = LoadOutcome::loaded;
    return result;
}

LoadResult readTextFile(const std::string& fileName, std::size_t maxBytes) {
    auto path = host::hostPath(fileName, host::NameForm::host);
    if (!path) return outcome(LoadOutcome::unreadable);
    host::ReadFile file;
    if (const host::Result opened = file.open(*path); !opened)
        return outcome(opened.error() == ENOENT ? LoadOutcome::missing : LoadOutcome::unreadable);
    return readOpened(file, maxBytes);
}

}  // namespace editor
