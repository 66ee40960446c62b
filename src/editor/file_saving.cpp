#include "editor/file_saving.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/dos_path.h"
#include "host/path_expansion.h"

namespace editor {
namespace {

constexpr int maxLinkHops = 40;

// With its last '/'; empty for a name in the current directory.
std::string directoryOf(const std::string& hostPath) {
    auto slash = hostPath.rfind('/');
    return slash == std::string::npos ? std::string() : hostPath.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at; the path itself when it is no link (or does
// not exist yet, so that saving through a dangling link creates its target).
std::optional<std::string> followLinks(std::string path) {
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(4096, '\0');
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return std::nullopt;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : directoryOf(path) + target;
    }
    return std::nullopt;
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside the target, created exclusively with the default permissions (umask
// applied), so no existing file is ever opened by mistake.
struct TemporaryFile {
    std::string path;
    int fd = -1;
};

std::optional<TemporaryFile> createTemporaryBeside(const std::string& target) {
    static unsigned counter = 0;
    const std::string directory = directoryOf(target);
    std::string base = target.substr(directory.size());
    if (base.size() > 200) base.resize(200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path =
            directory + "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return TemporaryFile{path, fd};
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// Writes, takes over the old file's permissions and owner, and flushes to disk.
bool fillTemporary(TemporaryFile& temp, std::string_view bytes, const struct stat* previous) {
    bool ok = writeAll(temp.fd, bytes);
    if (ok && previous) {
        // The owner is kept where we may (as root); a plain user's file is theirs anyway.
        static_cast<void>(::fchown(temp.fd, previous->st_uid, previous->st_gid) == 0);
        ok = ::fchmod(temp.fd, previous->st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(temp.fd) == 0;
    ok = (::close(temp.fd) == 0) && ok;
    temp.fd = -1;
    return ok;
}

void syncDirectory(const std::string& target) {
    const std::string directory = directoryOf(target);
    int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The previous version on its way to the backup name. Normally a hard link to the original
// under a passing name: the original stays in place until the new text replaces it, and the
// old backup until the link takes its name. Where the file system has no hard links the
// original itself is moved to the backup name, to be moved back should the save fail.
class PreviousVersion {
public:
    PreviousVersion(const std::string& target, std::string backup) : target_(target), backup_(std::move(backup)) {
        const std::string directory = directoryOf(backup_);
        linkName_ = directory + "." + backup_.substr(directory.size()) + "." + std::to_string(::getpid()) + ".lnk";
        ::unlink(linkName_.c_str());  // left by a save that ended half-way
        linked_ = ::link(target.c_str(), linkName_.c_str()) == 0;
        if (!linked_) moved_ = ::rename(target.c_str(), backup_.c_str()) == 0;
    }
    // The new text is in place.
    void keep() {
        if (linked_ && ::rename(linkName_.c_str(), backup_.c_str()) != 0) ::unlink(linkName_.c_str());
    }
    // The new text could not be put in place.
    void undo() {
        if (linked_) ::unlink(linkName_.c_str());
        if (moved_) ::rename(backup_.c_str(), target_.c_str());
    }

private:
    std::string target_;
    std::string backup_;
    std::string linkName_;
    bool linked_ = false;
    bool moved_ = false;
};

}  // namespace

std::optional<std::string> backupNameOf(const std::string& path) {
    auto parts = host::splitPath(path);
    if (host::equalsIgnoreCase(parts.extension, ".BAK")) return std::nullopt;
    return parts.directory + parts.name + ".BAK";
}

SaveOutcome saveTextFile(const std::string& fileName, std::string_view bytes, bool keepBackup) {
    auto named = host::hostPath(fileName);
    if (!named) return SaveOutcome::createError;
    auto target = followLinks(*named);
    if (!target) return SaveOutcome::createError;

    struct stat previous {};
    const bool exists = ::stat(target->c_str(), &previous) == 0;
    if (exists && (!S_ISREG(previous.st_mode) || ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0))
        return SaveOutcome::createError;

    auto temp = createTemporaryBeside(*target);
    if (!temp) return SaveOutcome::createError;
    if (!fillTemporary(*temp, bytes, exists ? &previous : nullptr)) {
        ::unlink(temp->path.c_str());
        return SaveOutcome::writeError;
    }

    std::optional<PreviousVersion> previousVersion;
    if (keepBackup && exists) {
        if (auto backup = backupNameOf(*target)) previousVersion.emplace(*target, *backup);
    }
    if (::rename(temp->path.c_str(), target->c_str()) != 0) {
        if (previousVersion) previousVersion->undo();
        ::unlink(temp->path.c_str());
        return SaveOutcome::writeError;
    }
    if (previousVersion) previousVersion->keep();
    syncDirectory(*target);
    return SaveOutcome::saved;
}

}  // namespace editor
