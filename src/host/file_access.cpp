/*
 * Turns each name into a host path through hostPath and then uses POSIX calls on that path, so
 * drive names and host names reach the same files. Writing runs from writeFile through writeAll to
 * closed, and an error from writing takes precedence over one from closing.
 */
#include "host/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "host/host_file.h"
#include "host/path_expansion.h"

namespace host {
namespace {

// stat follows symbolic links, so a link to nothing counts as absent, just like a name that cannot
// be resolved.
std::optional<struct stat> statOf(const std::string& name) {
    auto path = hostPath(name);
    struct stat st {};
    if (!path || ::stat(path->c_str(), &st) != 0) return std::nullopt;
    return st;
}

// A name that leads to no host file: an unmapped drive, a name the host refuses.
Result noHostFile(const std::string& name) { return Result::failure("no host file for the name " + name); }

Result writeAll(int fd, const std::string& bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One write may take less than it was offered: of 10000 bytes the first may take 4096, and
        // the next starts at offset 4096 with 5904 left.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Result::fromErrno("writing " + path);
        // Taking nothing counts as a failure, since trying again could loop forever.
        if (n == 0) return Result::failure("writing " + path + ": no byte taken");
        done += static_cast<std::size_t>(n);
    }
    return {};
}

Result closed(int fd, const std::string& path) {
    // On Linux the descriptor is already released when close reports EINTR; closing again could
    // hit a descriptor reused elsewhere.
    if (::close(fd) == 0 || errno == EINTR) return {};
    return Result::fromErrno("closing " + path);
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
    // Permission is tried by really opening; without O_CREAT or O_TRUNC the file stays unchanged.
    int fd = ::open(path->c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

Result writeFile(const std::string& name, const std::string& bytes) {
    auto path = hostPath(name);
    if (!path) return noHostFile(name);
    int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Result::fromErrno("creating " + *path);
    Result written = writeAll(fd, bytes, *path);
    // Closes after a failed write too, so the descriptor is not leaked.
    Result done = closed(fd, *path);
    return written ? done : written;
}

Result createFile(const std::string& name) { return writeFile(name, {}); }

Result deleteFile(const std::string& name) {
    auto path = hostPath(name);
    if (!path) return noHostFile(name);
    // Tested first because the errno unlink gives for a directory differs between systems.
    if (isDirectory(name)) return Result::fromErrno("deleting " + *path, EISDIR);
    if (::unlink(path->c_str()) != 0) return Result::fromErrno("deleting " + *path);
    return {};
}

Result renameFile(const std::string& from, const std::string& to) {
    auto source = hostPath(from);
    if (!source) return noHostFile(from);
    auto target = hostPath(to);
    if (!target) return noHostFile(to);
    const std::string doing = "renaming " + *source + " to " + *target;
    // The kernel checks and renames in one step, so a file appearing at the new name in between is
    // not replaced.
    if (::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, target->c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return Result::fromErrno(doing);
    // File systems without the no-replace flag: check first.
    struct stat st {};
    // lstat makes even a dangling link count as an existing name, which rename would replace.
    if (::lstat(target->c_str(), &st) == 0) return Result::fromErrno(doing, EEXIST);
    if (::rename(source->c_str(), target->c_str()) != 0) return Result::fromErrno(doing);
    return {};
}

std::optional<std::string> readFile(const std::string& name) {
    auto path = hostPath(name);
    if (!path) return std::nullopt;
    return readHostFile(*path);
}

}  // namespace host
