/*
 * Stores records as plain lines, one per field, and reads them back. A line carries no field name,
 * so the order of the FieldRef list is the file format, and saving and loading must use the same
 * order. DataFileInput opens a file and feeds its blocks to a DataFileReader, which splits them
 * into lines and writes each into its field; finish gives the verdict. replaceFile writes a
 * temporary file beside the target and renames it over, so a failed save leaves the old regular
 * file as it was.
 */
#include "labelcore/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace labelcore {

using records::FieldKind;
using records::FieldRef;

std::string formatDataFile(const std::vector<FieldRef>& lines) {
    std::string out;
    for (const FieldRef& f : lines) {
        // Text is written as it stands and a choice as a decimal number, which takeLine reads back
        // by the field's kind.
        out += f.kind == FieldKind::text ? f.text->str() : std::to_string(*f.choice);
        out += "\r\n";
    }
    return out;
}

// ---- reading ----

DataFileReader::DataFileReader(std::vector<FieldRef> lines) : lines_(std::move(lines)) {
    line_.reserve(longestDataLine);
}

// May be called with pieces cut anywhere, even between CR and LF, because the unfinished line and
// the CR flag live in the object.
void DataFileReader::feed(std::string_view bytes) {
    for (char c : bytes) {
        if (done()) return;
        takeByte(static_cast<unsigned char>(c));
    }
}

void DataFileReader::takeByte(unsigned char c) {
    // A CR has already ended the line, so an LF right after it belongs to the same line end;
    // otherwise CR LF would count as two lines and shift every following field.
    if (afterCarriageReturn_) {
        afterCarriageReturn_ = false;
        if (c == '\n') return;
    }
    if (c == '\r') {
        endLine();
        afterCarriageReturn_ = true;
    } else if (c == '\n') {
        endLine();
    } else if (c == 0x1A && line_.empty()) {
        // The DOS end-of-file character counts at the start of a line only; inside a line it is
        // refused like other control characters.
        endOfData_ = true;
    } else if (c < 0x20 || line_.size() >= longestDataLine) {
        // The entry dialogs take neither control characters nor lines this long.
        failed_ = true;
    } else {
        line_ += static_cast<char>(c);
    }
}

// Writes straight into the caller's field, so fields before a bad line stay changed after a
// failure.
bool DataFileReader::takeLine(FieldRef& field, const std::string& text) {
    if (field.kind == FieldKind::text) {
        field.text->assign(text);  // cut to the field's width
        return true;
    }
    // A text field may be empty, but a choice needs at least one digit.
    if (text.empty()) return false;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Saturates: a long number stays outside every cluster instead of wrapping into one.
        value = std::min(value * 10 + static_cast<unsigned>(c - '0'), 65536u);
    }
    // max itself is already too large: with max 3, the values 0 to 2 pass.
    if (value >= field.max) return false;
    *field.choice = static_cast<records::Choice>(value);
    return true;
}

void DataFileReader::endLine() {
    // Lines beyond the last field are still counted, and are accepted as long as they are empty.
    size_t index = lineCount_++;
    if (index < lines_.size()) {
        if (!takeLine(lines_[index], line_)) failed_ = true;
    } else if (!line_.empty()) {
        failed_ = true;  // more than one block: not a file of ours
    }
    line_.clear();
}

LoadProblem DataFileReader::finish() {
    if (!failed_ && !line_.empty()) endLine();  // a last line without its line end
    if (failed_) return LoadProblem::notADataFile;
    if (lineCount_ > 0) {
        // A file with fewer lines than fields is valid: with 3 lines for 5 fields, the last two
        // become empty or 0 instead of keeping old values. With no line at all, nothing is
        // changed.
        for (size_t i = lineCount_; i < lines_.size(); ++i) {
            if (lines_[i].kind == FieldKind::text)
                lines_[i].text->clear();
            else
                *lines_[i].choice = 0;
        }
    }
    return LoadProblem::none;
}

host::Result DataFileInput::open(const std::string& hostPath) {
    close();
    // O_NONBLOCK keeps the open from waiting for a writer when the name belongs to a pipe.
    int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return host::Result::fromErrno("opening " + hostPath);
    struct stat st {};
    // Asks about the opened descriptor, not the name, so the file checked is the file that is
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const host::Result why = S_ISDIR(st.st_mode) ? host::Result::fromErrno("opening " + hostPath, EISDIR)
                                                     : host::Result::failure(hostPath + " is no plain file");
        ::close(fd);
        return why;
    }
    fd_ = fd;
    return {};
}

// Reads on from the descriptor's present position, so a second call needs a new open.
LoadProblem DataFileInput::readInto(std::vector<FieldRef> lines) {
    if (fd_ < 0) return LoadProblem::readError;
    DataFileReader reader(std::move(lines));
    char buffer[4096];
    // Stops as soon as the reader is done, without reading the rest of the file.
    while (!reader.done()) {
        ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LoadProblem::readError;
        if (n == 0) break;
        reader.feed(std::string_view(buffer, static_cast<size_t>(n)));
    }
    return reader.finish();
}

void DataFileInput::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// ---- writing ----

namespace {

host::Result writeAll(int fd, std::string_view bytes, const std::string& path) {
    // write may take fewer bytes than offered, so the loop goes on with the remainder.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return host::Result::fromErrno("writing " + path);
        // Taken as a failure, since trying again could loop forever.
        if (n == 0) return host::Result::failure("writing " + path + ": no byte taken");
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

// "a.zak" gives ".", "/a.zak" gives "/" and "/x/a.zak" gives "/x".
std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

mode_t newFileMode() {
    // The mask can be read only by setting it, so it is set to 0 and put back at once. A mask of
    // 022 gives mode 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Devices and pipes take the bytes as they come; there is nothing to replace.
host::Result writeIntoSpecialFile(const std::string& path, std::string_view bytes) {
    // Without O_NONBLOCK, opening a pipe that nobody reads would wait. The flag is cleared again
    // below, so that a full pipe makes write wait instead of fail.
    int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return host::Result::fromErrno("opening " + path);
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    host::Result written = writeAll(fd, bytes, path);
    // close can report a late write error; it counts unless an earlier failure is already held.
    if (::close(fd) != 0 && written) written = host::Result::fromErrno("closing " + path);
    return written;
}

void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: the rename itself has already happened
    ::close(fd);
}

// The steps of writing the new file beside the old one; the first failure is the result.
host::Result writeNewFile(int fd, mode_t mode, std::string_view bytes, const std::string& temp) {
    // mkstemp creates the file for its owner alone, so the wanted mode has to be set explicitly.
    if (::fchmod(fd, mode) != 0) return host::Result::fromErrno("setting the mode of " + temp);
    if (host::Result written = writeAll(fd, bytes, temp); !written) return written;
    // The data must be on disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (::fsync(fd) != 0) return host::Result::fromErrno("writing " + temp + " to disk");
    return {};
}

}  // namespace

host::Result replaceFile(const std::string& hostPath, std::string_view bytes) {
    if (hostPath.empty()) return host::Result::failure("no file named");
    std::string target = hostPath;
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Replace the file the link names, not the link.
        if (char* real = ::realpath(target.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    // Asked again because st may describe the link, or target may have changed.
    bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return host::Result::fromErrno("replacing " + target, EISDIR);
    if (exists && !S_ISREG(st.st_mode)) return writeIntoSpecialFile(target, bytes);
    // rename needs write permission on the directory, not on the file, so a write-protected target
    // would be replaced without this test.
    if (exists && ::access(target.c_str(), W_OK) != 0) return host::Result::fromErrno("replacing " + target);

    std::string dir = directoryOf(target);
    // The same directory keeps both names on one file system, which rename requires. mkstemp
    // replaces the X characters in place, so temp then holds the real name.
    std::string temp = dir + "/.zak-save-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return host::Result::fromErrno("creating a new file in " + dir);
    // An existing file's permission bits are carried over to its replacement.
    host::Result ok = writeNewFile(fd, exists ? (st.st_mode & 07777) : newFileMode(), bytes, temp);
    if (::close(fd) != 0 && ok) ok = host::Result::fromErrno("closing " + temp);
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0)
        ok = host::Result::fromErrno("renaming " + temp + " to " + target);
    if (!ok) {
        ::unlink(temp.c_str());
        return ok;
    }
    syncDirectory(dir);
    return {};
}

}  // namespace labelcore
