#include "host/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

Result writeFile(const std::string& name, const std::string& bytes) {
    auto path = hostPath(name);
    if (!path) return noHostFile(name);
    return writeFileDurably(*path, bytes).result();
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
