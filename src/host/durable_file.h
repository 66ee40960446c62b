#pragma once
// The one way files are written. A file is replaced by a new one written whole beside it
// and renamed over it, so no failure leaves half a file; where a rename would split hard
// links or the directory takes no new file, the file is written in place with its space
// reserved first. The new file is never readable by more users than the old one at any
// moment, and it keeps the old one's owner, group, ACL and extended attributes. Every
// failure names its step and errno, and leaves no temporary file behind.
#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/result.h"

namespace host {

enum class WriteStep {
    none,
    inspecting,  // looking at the target: what it is, whether we may write it
    creating,    // the new file beside the target (or the file itself, for a new name)
    reserving,   // the space for writing in place
    writing,
    flushing,
    keepingAttributes,  // owner, mode, ACL, extended attributes
    keepingBackup,
    renaming,
    truncating,
};

enum class WriteWay { replaced, inPlace, created, intoDevice };

struct WriteOutcome {
    WriteStep step = WriteStep::none;
    int error = 0;
    std::string path;  // the file the failed step worked on
    WriteWay way = WriteWay::replaced;

    bool ok() const { return step == WriteStep::none; }
    explicit operator bool() const { return ok(); }
    // "creating /x/y.txt: Permission denied"; empty for a success.
    std::string describe() const;
    Result result() const;
};

struct WriteOptions {
    // Host path for the previous version; empty keeps none.
    std::string backup;
    // Only a new file: a name that exists fails with EEXIST (numbered jobs, recovery files).
    bool neverReplace = false;
    // A device or pipe of that name is written into; otherwise it is refused.
    bool intoSpecialFiles = false;
    // The mode of a new file, less the umask; it only gets it once its bytes are on disk.
    mode_t newFileMode = 0666;
};

WriteOutcome writeFileDurably(const std::string& hostPath, std::string_view bytes, const WriteOptions& options = {});

// Bytes that lie in pieces apart in memory (the two sides of an editor's gap), written one
// after another as one file, the same way, without being joined first.
using BytePieces = std::span<const std::string_view>;
WriteOutcome writePiecesDurably(const std::string& hostPath, BytePieces bytes, const WriteOptions& options = {});

// A file written in pieces as they come (a PDF page by page): they go to a new file in the
// target's directory, which takes the name only once it is whole, as writeFileDurably's.
class FileBeingWritten {
public:
    explicit FileBeingWritten(std::string directory);
    ~FileBeingWritten();  // a file never put in place is removed
    FileBeingWritten(const FileBeingWritten&) = delete;
    FileBeingWritten& operator=(const FileBeingWritten&) = delete;

    // False from the first failure on.
    bool write(std::string_view bytes);
    // The new file's descriptor, for a child program to write into; -1 when it cannot be
    // made (see failure()). It stays this writer's own.
    int descriptor();
    // Written out, flushed and named hostPath. With options.neverReplace a taken name fails
    // with EEXIST at the renaming step and the file stays whole for another name.
    WriteOutcome commit(const std::string& hostPath, const WriteOptions& options = {});
    // The first failure of writing; ok while there is none.
    const WriteOutcome& failure() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// All bytes to fd (a pipe, standard output); 0 or the errno.
int writeAll(int fd, std::string_view bytes);

// The file's directory without its last '/': "." for a bare name, "/" for one in the root.
std::string directoryOf(const std::string& hostPath);
// The name after the last '/'.
std::string baseNameOf(const std::string& hostPath);
// The file a chain of symbolic links ends at (relative links from their own directory);
// the path itself when it is no link or names nothing yet. nullopt for a loop.
std::optional<std::string> followLinks(std::string hostPath);

// What was loaded or last saved, to see whether another program changed the file since.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};
// nullopt when nothing is there.
std::optional<FileIdentity> identityOf(const std::string& hostPath);

// For tests: called after each step that succeeded, with the file it worked on.
using WriteObserver = std::function<void(WriteStep done, const std::string& path)>;
void setWriteObserver(WriteObserver observer);

// ---- without the heap, for signal handlers ----

// Bytes gathered in a buffer of its own and written out whole; async-signal-safe.
class RawFileSink {
public:
    explicit RawFileSink(int fd) : fd_(fd) {}
    void put(const char* bytes, std::size_t n);
    void put(std::string_view bytes) { put(bytes.data(), bytes.size()); }
    // Writes what is left and flushes it to disk; 0 or the errno of the first failure.
    int finish();

private:
    bool drain();

    int fd_;
    int error_ = 0;
    std::size_t used_ = 0;
    char buffer_[4096];
};

using RawTextWriter = void (*)(const void* text, RawFileSink& sink);

// Creates path exclusively with mode, lets write fill it, flushes and closes it; removes it
// again on any failure. 0 or the errno. Async-signal-safe.
int createFileRaw(const char* path, mode_t mode, RawTextWriter write, const void* text);

}  // namespace host
