#include "host/durable_file.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "host/program_state.h"

namespace host {
namespace {

constexpr int maxLinkHops = 40;
constexpr mode_t privateMode = 0600;
constexpr size_t pieceSize = 256 * 1024;

struct Writes {
    WriteObserver observer;
    unsigned temporaries;  // numbers the temporary files' names
};

Writes& writes() { return programState().part<Writes>(); }

WriteObserver& observer() { return writes().observer; }

void observe(WriteStep done, const std::string& path) {
    if (observer()) observer()(done, path);
}

// Pieces from many at once, at most this many bytes a call: a file's writeback starts after
// each, so that the flush at the end has little left to wait for.
constexpr int piecesPerCall = 16;
constexpr size_t bytesPerCall = 8 * 1024 * 1024;

// Writes all pieces in order at offset (or at the file position when offset < 0); short
// writes go on where they stopped. With startWriteback the disk gets each part as soon as it
// is written (on a regular file); the caller still flushes.
int writeAllAt(int fd, BytePieces pieces, off_t offset, bool startWriteback = false) {
    size_t piece = 0;
    size_t into = 0;                              // bytes of pieces[piece] already written
    const off_t start = offset < 0 ? 0 : offset;  // a new file is written from its start
    off_t written = 0;
    for (;;) {
        std::array<iovec, piecesPerCall> iov{};
        int count = 0;
        size_t total = 0;
        for (size_t k = piece, skip = into; k < pieces.size() && count < piecesPerCall && total < bytesPerCall;
             ++k, skip = 0) {
            const size_t take = std::min(pieces[k].size() - skip, bytesPerCall - total);
            if (take == 0) continue;
            // writev takes a non-const base, but only reads it
            iov[static_cast<size_t>(count++)] = {const_cast<char*>(pieces[k].data() + skip), take};
            total += take;
        }
        if (count == 0) return 0;
        const ssize_t n = offset < 0 ? ::writev(fd, iov.data(), count) : ::pwritev(fd, iov.data(), count, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        if (startWriteback) ::sync_file_range(fd, start + written, n, SYNC_FILE_RANGE_WRITE);
        written += n;
        if (offset >= 0) offset += n;
        for (auto left = static_cast<size_t>(n); left > 0;) {
            const size_t step = std::min(left, pieces[piece].size() - into);
            left -= step;
            into += step;
            if (into == pieces[piece].size()) {
                ++piece;
                into = 0;
            }
        }
    }
}

size_t sizeOf(BytePieces pieces) {
    size_t n = 0;
    for (std::string_view piece : pieces) n += piece.size();
    return n;
}

int closeFd(int fd) { return ::close(fd) == 0 || errno == EINTR ? 0 : errno; }

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // best effort: the rename has happened
    ::fsync(fd);
    ::close(fd);
}

// Failure of one step; the caller returns it.
struct Failed {
    WriteOutcome& out;
    WriteOutcome& operator()(WriteStep step, int error, const std::string& path) const {
        out.step = step;
        out.error = error;
        out.path = path;
        return out;
    }
};

// ---- attributes ----

bool aclNamespace(const char* name) {
    return std::strcmp(name, "system.posix_acl_access") == 0 || std::strcmp(name, "system.posix_acl_default") == 0;
}

bool unsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS; }

// Extended attributes other than the ACL, which has its own call. 0 or the errno.
int copyExtendedAttributes(int from, int to) {
    ssize_t size = ::flistxattr(from, nullptr, 0);
    if (size < 0) return unsupported(errno) ? 0 : errno;
    if (size == 0) return 0;
    std::vector<char> names(static_cast<size_t>(size));
    size = ::flistxattr(from, names.data(), names.size());
    if (size < 0) return errno;
    std::vector<char> value;
    for (size_t at = 0; at < static_cast<size_t>(size); at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        if (aclNamespace(name)) continue;
        const ssize_t length = ::fgetxattr(from, name, nullptr, 0);
        if (length < 0) continue;  // gone meanwhile, or not ours to read
        value.resize(static_cast<size_t>(length));
        const ssize_t got = ::fgetxattr(from, name, value.data(), value.size());
        if (got < 0) continue;
        if (::fsetxattr(to, name, value.data(), static_cast<size_t>(got), 0) != 0) {
            // Security labels and trusted attributes are the system's to set, not ours.
            if (errno == EPERM && std::strncmp(name, "user.", 5) != 0) continue;
            return errno;
        }
    }
    return 0;
}

int copyAcl(int from, int to) {
    acl_t acl = ::acl_get_fd(from);
    if (!acl) return unsupported(errno) ? 0 : errno;
    int error = 0;
    mode_t plain = 0;
    // An ACL that says no more than the mode bits is the mode bits.
    if (::acl_equiv_mode(acl, &plain) != 0 && ::acl_set_fd(to, acl) != 0) error = errno;
    ::acl_free(acl);
    return error;
}

// Owner and group where the process may, then the mode, ACL and other attributes.
int copyAttributes(int from, int to, const struct stat& st) {
    // Where the owner cannot be kept, the group may still be; where neither, the file stays ours.
    if (::fchown(to, st.st_uid, st.st_gid) != 0) {
        [[maybe_unused]] const int groupKept = ::fchown(to, static_cast<uid_t>(-1), st.st_gid);
    }
    if (::fchmod(to, st.st_mode & 07777) != 0) return errno;
    if (int e = copyAcl(from, to)) return e;
    return copyExtendedAttributes(from, to);
}

// ---- the new file beside the target ----

struct Temporary {
    std::string path;
    int fd = -1;
    ~Temporary() {
        if (fd >= 0) ::close(fd);
        if (!path.empty()) ::unlink(path.c_str());
    }
    void keep() { path.clear(); }  // renamed into place
};

// Created exclusively in dir, so no file is ever opened by mistake; errno when none can be.
int createIn(const std::string& dir, std::string base, mode_t mode, Temporary& temp) {
    if (base.size() > 200) base.resize(200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = dir + "/." + base + "." + std::to_string(::getpid()) + "-" +
                           std::to_string(++writes().temporaries) + ".tmp";
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) {
            temp.path = std::move(path);
            temp.fd = fd;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int createBeside(const std::string& target, mode_t mode, Temporary& temp) {
    return createIn(directoryOf(target), baseNameOf(target), mode, temp);
}

// The previous version on its way to the backup name: a hard link under a passing name, so
// the original and an old backup both stay until the new text is in place. Without hard
// links the original itself moves to the backup name, and back should the save fail.
class PreviousVersion {
public:
    PreviousVersion(const std::string& target, const std::string& backup) : target_(target), backup_(backup) {
        linkName_ = directoryOf(backup_) + "/." + baseNameOf(backup_) + "." + std::to_string(::getpid()) + ".lnk";
        ::unlink(linkName_.c_str());  // left by a save that ended half-way
        linked_ = ::link(target.c_str(), linkName_.c_str()) == 0;
        if (!linked_) moved_ = ::rename(target.c_str(), backup_.c_str()) == 0;
    }
    void keep() {
        if (linked_ && ::rename(linkName_.c_str(), backup_.c_str()) != 0) ::unlink(linkName_.c_str());
        if (linked_ || moved_) observe(WriteStep::keepingBackup, backup_);
    }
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

int linkIntoPlace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

// The new file, written whole, takes the target's attributes and name.
WriteOutcome putInPlace(const std::string& target, const WriteOptions& options, const struct stat* previous,
                        Temporary& temp, WriteOutcome& out) {
    const Failed failed{out};
    // Closed already when an earlier name was taken: only the name is still to be found.
    if (temp.fd >= 0) {
        if (previous) {
            const int from = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            int e = from < 0 ? errno : copyAttributes(from, temp.fd, *previous);
            if (from >= 0) ::close(from);
            // A file we may not read we may still replace; its attributes then stay unknown.
            if (from < 0 && e == EACCES) e = ::fchmod(temp.fd, previous->st_mode & 07777) == 0 ? 0 : errno;
            if (e) return failed(WriteStep::keepingAttributes, e, temp.path);
        } else if (::fchmod(temp.fd, options.newFileMode & ~currentUmask() & 07777) != 0) {
            return failed(WriteStep::keepingAttributes, errno, temp.path);
        }
        observe(WriteStep::keepingAttributes, temp.path);
        if (::fsync(temp.fd) != 0) return failed(WriteStep::flushing, errno, temp.path);
        const int fd = std::exchange(temp.fd, -1);
        if (int e = closeFd(fd)) return failed(WriteStep::flushing, e, temp.path);
        observe(WriteStep::flushing, temp.path);
    }

    if (options.neverReplace) {
        if (int e = linkIntoPlace(temp.path, target)) return failed(WriteStep::renaming, e, target);
        temp.keep();
        out.way = WriteWay::created;
    } else {
        std::optional<PreviousVersion> backup;
        if (previous && !options.backup.empty()) backup.emplace(target, options.backup);
        if (::rename(temp.path.c_str(), target.c_str()) != 0) {
            const int e = errno;
            if (backup) backup->undo();
            return failed(WriteStep::renaming, e, target);
        }
        temp.keep();
        if (backup) backup->keep();
    }
    observe(WriteStep::renaming, target);
    syncDirectory(directoryOf(target));
    return out;
}

WriteOutcome replaceByRename(const std::string& target, BytePieces bytes, const WriteOptions& options,
                             const struct stat* previous, Temporary& temp, WriteOutcome& out) {
    if (int e = writeAllAt(temp.fd, bytes, -1, true)) return Failed{out}(WriteStep::writing, e, temp.path);
    observe(WriteStep::writing, temp.path);
    return putInPlace(target, options, previous, temp, out);
}

// ---- writing in place ----

std::optional<std::string> contentsOf(int fd) {
    std::string bytes;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<size_t>(n));
        at += n;
    }
}

int reserve(int fd, off_t length) {
    if (length == 0) return 0;
    if (::fallocate(fd, 0, 0, length) == 0) return 0;
    if (!unsupported(errno)) return errno;
    return ::posix_fallocate(fd, 0, length);
}

WriteOutcome writeInPlace(const std::string& target, BytePieces bytes, const WriteOptions& options, WriteOutcome& out) {
    const Failed failed{out};
    out.way = WriteWay::inPlace;
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return failed(WriteStep::inspecting, errno, target);
    struct Closer {
        int fd;
        ~Closer() {
            if (fd >= 0) ::close(fd);
        }
    } closer{fd};
    if (!options.backup.empty()) {
        // The backup is a file of its own; where the directory takes none, there is none.
        if (std::optional<std::string> old = contentsOf(fd)) {
            WriteOptions plain;
            plain.newFileMode = 0666;
            writeFileDurably(options.backup, *old, plain);
        }
    }
    const auto length = static_cast<off_t>(sizeOf(bytes));
    if (int e = reserve(fd, length)) return failed(WriteStep::reserving, e, target);
    observe(WriteStep::reserving, target);
    if (int e = writeAllAt(fd, bytes, 0, true)) return failed(WriteStep::writing, e, target);
    observe(WriteStep::writing, target);
    if (::ftruncate(fd, length) != 0) return failed(WriteStep::truncating, errno, target);
    if (::fsync(fd) != 0) return failed(WriteStep::flushing, errno, target);
    if (int e = closeFd(std::exchange(closer.fd, -1))) return failed(WriteStep::flushing, e, target);
    observe(WriteStep::flushing, target);
    return out;
}

WriteOutcome writeIntoSpecialFile(const std::string& target, BytePieces bytes, WriteOutcome& out) {
    const Failed failed{out};
    out.way = WriteWay::intoDevice;
    // Non-blocking to open: a pipe without a reader must not hang the program.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(WriteStep::creating, errno, target);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int e = writeAllAt(fd, bytes, -1);
    const int closing = closeFd(fd);
    if (e) return failed(WriteStep::writing, e, target);
    if (closing) return failed(WriteStep::flushing, closing, target);
    return out;
}

// The directory cannot take a new file, but the file itself may still be written.
bool directoryRefuses(int error) { return error == EACCES || error == EPERM; }

const char* stepText(WriteStep step) {
    switch (step) {
    case WriteStep::none: return "";
    case WriteStep::inspecting: return "looking at";
    case WriteStep::creating: return "creating";
    case WriteStep::reserving: return "reserving space in";
    case WriteStep::writing: return "writing";
    case WriteStep::flushing: return "writing to disk";
    case WriteStep::keepingAttributes: return "keeping the owner, mode and attributes of";
    case WriteStep::keepingBackup: return "keeping the backup";
    case WriteStep::renaming: return "putting into place";
    case WriteStep::truncating: return "setting the length of";
    }
    return "";
}

}  // namespace

std::string WriteOutcome::describe() const {
    if (ok()) return {};
    return std::string(stepText(step)) + " " + path + ": " + std::strerror(error);
}

Result WriteOutcome::result() const {
    if (ok()) return {};
    return Result::fromErrno(std::string(stepText(step)) + " " + path, error);
}

void setWriteObserver(WriteObserver o) { observer() = std::move(o); }

int writeAll(int fd, std::string_view bytes) { return writeAllAt(fd, BytePieces(&bytes, 1), -1); }

std::string directoryOf(const std::string& hostPath) {
    const size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return hostPath.substr(0, slash);
}

std::string baseNameOf(const std::string& hostPath) {
    const size_t slash = hostPath.rfind('/');
    return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

std::optional<std::string> followLinks(std::string path) {
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return std::nullopt;
        target.resize(static_cast<size_t>(n));
        path = target.front() == '/' ? target : directoryOf(path) + "/" + target;
    }
    return std::nullopt;
}

std::optional<FileIdentity> identityOf(const std::string& hostPath) {
    struct stat st {};
    if (::stat(hostPath.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

WriteOutcome writeFileDurably(const std::string& hostPath, std::string_view bytes, const WriteOptions& options) {
    return writePiecesDurably(hostPath, BytePieces(&bytes, 1), options);
}

WriteOutcome writePiecesDurably(const std::string& hostPath, BytePieces bytes, const WriteOptions& options) {
    WriteOutcome out;
    const Failed failed{out};
    if (hostPath.empty()) return failed(WriteStep::inspecting, ENOENT, hostPath);
    const std::optional<std::string> resolved = followLinks(hostPath);
    if (!resolved) return failed(WriteStep::inspecting, ELOOP, hostPath);
    const std::string& target = *resolved;

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return failed(WriteStep::inspecting, errno, target);
    if (exists && options.neverReplace) return failed(WriteStep::creating, EEXIST, target);
    if (exists && S_ISDIR(st.st_mode)) return failed(WriteStep::inspecting, EISDIR, target);
    if (exists && !S_ISREG(st.st_mode)) {
        if (options.intoSpecialFiles) return writeIntoSpecialFile(target, bytes, out);
        return failed(WriteStep::inspecting, EINVAL, target);
    }
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return failed(WriteStep::inspecting, errno, target);

    // Hard links stay together only when the file itself is written.
    if (exists && st.st_nlink > 1) return writeInPlace(target, bytes, options, out);

    // Never wider than the old file: its bits, or the owner's alone until a new file is whole.
    Temporary temp;
    if (int e = createBeside(target, exists ? (st.st_mode & 0777) : privateMode, temp)) {
        if (exists && directoryRefuses(e)) return writeInPlace(target, bytes, options, out);
        return failed(WriteStep::creating, e, target);
    }
    observe(WriteStep::creating, temp.path);
    return replaceByRename(target, bytes, options, exists ? &st : nullptr, temp, out);
}

// ---- in pieces ----

struct FileBeingWritten::Impl {
    std::string directory;
    Temporary temp;
    std::string buffer;
    WriteOutcome failure;
    bool flushed = false;

    bool fail(WriteStep step, int error, const std::string& path) {
        if (failure.ok()) Failed{failure}(step, error, path);
        return false;
    }
    bool open() {
        if (temp.fd >= 0 || !failure.ok()) return failure.ok();
        if (int e = createIn(directory, "output", privateMode, temp)) return fail(WriteStep::creating, e, directory);
        observe(WriteStep::creating, temp.path);
        return true;
    }
    bool drain() {
        if (!open()) return false;
        if (int e = writeAll(temp.fd, buffer)) return fail(WriteStep::writing, e, temp.path);
        buffer.clear();
        return true;
    }
};

FileBeingWritten::FileBeingWritten(std::string directory) : impl_(std::make_unique<Impl>()) {
    impl_->directory = std::move(directory);
}

FileBeingWritten::~FileBeingWritten() = default;

bool FileBeingWritten::write(std::string_view bytes) {
    if (!impl_->failure.ok() || impl_->flushed) return false;
    impl_->buffer.append(bytes);
    return impl_->buffer.size() < pieceSize || impl_->drain();
}

int FileBeingWritten::descriptor() {
    if (impl_->flushed || !impl_->drain()) return -1;
    return impl_->temp.fd;
}

WriteOutcome FileBeingWritten::commit(const std::string& hostPath, const WriteOptions& options) {
    Impl& w = *impl_;
    if (!w.flushed) {
        if (!w.drain()) return w.failure;
        w.flushed = true;
    }
    if (!w.failure.ok()) return w.failure;
    WriteOutcome out;
    const Failed failed{out};
    const std::string target = followLinks(hostPath).value_or(hostPath);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && options.neverReplace) return failed(WriteStep::renaming, EEXIST, target);
    if (exists && S_ISDIR(st.st_mode)) return failed(WriteStep::inspecting, EISDIR, target);
    if (exists && (!S_ISREG(st.st_mode) || st.st_nlink > 1)) {
        // A device, or links to keep together: written there as one piece.
        const int fd = ::open(w.temp.path.c_str(), O_RDONLY | O_CLOEXEC);
        std::optional<std::string> bytes = fd >= 0 ? contentsOf(fd) : std::nullopt;
        if (fd >= 0) ::close(fd);
        if (!bytes) return failed(WriteStep::writing, errno, w.temp.path);
        WriteOptions direct = options;
        direct.intoSpecialFiles = true;
        return writeFileDurably(target, *bytes, direct);
    }
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return failed(WriteStep::inspecting, errno, target);
    putInPlace(target, options, exists ? &st : nullptr, w.temp, out);
    // A name taken meanwhile leaves the new file whole for another one.
    if (!out.ok() && !(out.step == WriteStep::renaming && out.error == EEXIST)) w.failure = out;
    return out;
}

const WriteOutcome& FileBeingWritten::failure() const { return impl_->failure; }

// ---- without the heap ----

bool RawFileSink::drain() {
    // writeAll takes no heap, so a signal handler may drain too
    if (used_ > 0) error_ = writeAll(fd_, std::string_view(buffer_, used_));
    used_ = 0;
    return error_ == 0;
}

void RawFileSink::put(const char* bytes, std::size_t n) {
    while (n > 0 && error_ == 0) {
        const size_t room = sizeof buffer_ - used_;
        const size_t take = n < room ? n : room;
        std::memcpy(buffer_ + used_, bytes, take);
        used_ += take;
        bytes += take;
        n -= take;
        if (used_ == sizeof buffer_) drain();
    }
}

int RawFileSink::finish() {
    if (error_ == 0) drain();
    if (error_ == 0 && ::fsync(fd_) != 0 && errno != EINVAL) error_ = errno;
    return error_;
}

int createFileRaw(const char* path, mode_t mode, RawTextWriter write, const void* text) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) return errno;
    RawFileSink sink(fd);
    write(text, sink);
    int error = sink.finish();
    if (::close(fd) != 0 && errno != EINTR && error == 0) error = errno;
    if (error) ::unlink(path);
    return error;
}

}  // namespace host
