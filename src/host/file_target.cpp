#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/durable_file.h"
#include "host/port_targets.h"
#include "host/write_signals.h"

namespace host {

Result writeWithoutWaiting(int fd, std::string_view bytes, size_t& taken, std::string_view what) {
    taken = 0;
    while (taken < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + taken, bytes.size() - taken);
        if (n > 0) {
            taken += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return {};
        // A short write that takes nothing: the target is full (a file at its size limit).
        return Result::fromErrno(what, n < 0 ? errno : ENOSPC);
    }
    return {};
}

size_t unreadInPipe(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) return 0;
    int count = 0;
    // Linux answers FIONREAD on either end of a pipe.
    if (::ioctl(fd, FIONREAD, &count) != 0 || count < 0) return 0;
    return static_cast<size_t>(count);
}

namespace {

class FileTarget : public PortTarget {
public:
    explicit FileTarget(std::string path) : path_(std::move(path)) {}
    ~FileTarget() override { abandon(); }

    Result open() override {
        if (path_.empty()) return Result::failure("no printer target named");
        ignoreWriteSignals();  // a named pipe's reader may go away
        // Non-blocking throughout: a named pipe without a reader is not ready instead of
        // waiting for one, and a stalled one never holds the program.
        if (Result made = createMissing(); !made) return made;
        fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) return Result::fromErrno("opening " + path_);
        return {};
    }
    Result write(std::string_view bytes, size_t& taken) override {
        return writeWithoutWaiting(fd_, bytes, taken, "writing to " + path_);
    }
    size_t unread() const override { return unreadInPipe(fd_); }
    Result finish(bool& finished) override {
        finished = false;
        if (unread() > 0) return {};  // the reader has not read it all yet
        finished = true;
        const int fd = fd_;
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) return Result::fromErrno("closing " + path_);
        return {};
    }
    void abandon() override {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    // A missing file is made by the durable writer, like every file the programs make; one
    // that appeared meanwhile is simply appended to.
    Result createMissing() const {
        struct stat st {};
        if (::stat(path_.c_str(), &st) == 0) return {};
        WriteOptions options;
        options.neverReplace = true;
        const WriteOutcome made = writeFileDurably(path_, {}, options);
        if (made || made.error == EEXIST) return {};
        return Result::fromErrno("opening " + path_, made.error);
    }

    std::string path_;
    int fd_ = -1;
};

}  // namespace

std::unique_ptr<PortTarget> makeFileTarget(const std::string& path) { return std::make_unique<FileTarget>(path); }

}  // namespace host
