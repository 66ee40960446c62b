#include "host/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "host/durable_file.h"
#include "host/host_file.h"
#include "host/path_expansion.h"

namespace host {
namespace {

std::optional<struct stat> statOf(const std::string& name, NameForm form) {
    auto path = hostPath(name, form);
    struct stat st {};
    if (!path || ::stat(path->c_str(), &st) != 0) return std::nullopt;
    return st;
}

// A name that leads to no host file: an unmapped drive, a name the host refuses.
Result noHostFile(const std::string& name) { return Result::failure("no host file for the name " + name); }

}  // namespace

bool fileExists(const std::string& name, NameForm form) {
    auto st = statOf(name, form);
    return st && !S_ISDIR(st->st_mode);
}

bool isDirectory(const std::string& name, NameForm form) {
    auto st = statOf(name, form);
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

Result writeFile(const std::string& name, const std::string& bytes) {
    auto path = hostPath(name);
    if (!path) return noHostFile(name);
    return writeFileDurably(*path, bytes).result();
}

Result createFile(const std::string& name) { return writeFile(name, {}); }

Result deleteFile(const std::string& name) {
    auto path = hostPath(name);
    if (!path) return noHostFile(name);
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
    if (::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, target->c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return Result::fromErrno(doing);
    // File systems without the no-replace flag: check first.
    struct stat st {};
    if (::lstat(target->c_str(), &st) == 0) return Result::fromErrno(doing, EEXIST);
    if (::rename(source->c_str(), target->c_str()) != 0) return Result::fromErrno(doing);
    return {};
}

int whyUnreadable(const std::string& hostPath) {
    struct stat st {};
    if (::stat(hostPath.c_str(), &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

std::optional<std::string> readFile(const std::string& name) {
    auto path = hostPath(name);
    if (!path) return std::nullopt;
    return readHostFile(*path);
}

}  // namespace host
