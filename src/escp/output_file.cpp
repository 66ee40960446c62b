#include "escp/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace escp {
namespace {

constexpr size_t bufferSize = 256 * 1024;

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The mode a new file gets: everyone's read and write, less the umask.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool DescriptorSink::write(std::string_view bytes) {
    if (!ok_) return false;
    buffer_.append(bytes);
    return buffer_.size() < bufferSize || flush();
}

bool DescriptorSink::flush() {
    if (ok_ && !buffer_.empty()) ok_ = writeAll(fd_, buffer_);
    buffer_.clear();
    return ok_;
}

OutputFile::OutputFile(std::string directory) : directory_(std::move(directory)) {}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void OutputFile::fail(int error) {
    if (!error_) error_ = error ? error : EIO;
}

bool OutputFile::open() {
    if (fd_ >= 0 || error_) return !error_;
    std::string pattern = directory_ + "/.escp-XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        fail(errno);
        return false;
    }
    temporary_ = pattern;
    ::fchmod(fd_, newFileMode());
    return true;
}

bool OutputFile::flush() {
    if (error_) return false;
    if (!buffer_.empty() && !writeAll(fd_, buffer_)) fail(errno);
    buffer_.clear();
    return !error_;
}

bool OutputFile::write(std::string_view bytes) {
    if (!open()) return false;
    buffer_.append(bytes);
    return buffer_.size() < bufferSize || flush();
}

bool OutputFile::finishWriting() {
    if (written_) return !error_;
    if (!open() || !flush()) return false;
    if (::fsync(fd_) != 0) fail(errno);
    if (::close(fd_) != 0) fail(errno);
    fd_ = -1;
    written_ = true;
    return !error_;
}

bool OutputFile::commit(const std::string& path) {
    if (!finishWriting()) return false;
    if (::rename(temporary_.c_str(), path.c_str()) != 0) {
        fail(errno);
        return false;
    }
    temporary_.clear();
    syncDirectory(directoryOf(path));
    return true;
}

bool OutputFile::commitNew(const std::string& path) {
    if (!finishWriting()) return false;
    // A hard link takes the name only if it is free, which a rename would not check.
    if (::link(temporary_.c_str(), path.c_str()) == 0) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        syncDirectory(directoryOf(path));
        return true;
    }
    if (errno == EEXIST) return false;
    if (errno != EPERM && errno != EOPNOTSUPP) {
        fail(errno);
        return false;
    }
    // No hard links here: the name is taken by an empty file first, then replaced.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno != EEXIST) fail(errno);
        return false;
    }
    ::close(fd);
    if (::rename(temporary_.c_str(), path.c_str()) != 0) {
        fail(errno);
        ::unlink(path.c_str());
        return false;
    }
    temporary_.clear();
    syncDirectory(directoryOf(path));
    return true;
}

}  // namespace escp
