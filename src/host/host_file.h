#pragma once
// Reading a file named as the host names it. Plain reads, not a stream: a stream brings the
// whole locale machinery into the program and sets it up at the first use.
#include <cstddef>
#include <optional>
#include <string>

#include "host/result.h"

namespace host {

// At most atMost bytes from the start; nothing when the file cannot be opened or read.
inline constexpr int standardInput = 0;
inline constexpr int standardOutput = 1;
bool isTerminal(int fd);

std::optional<std::string> readHostFile(const std::string& path, std::size_t atMost = std::string::npos);

// An open plain file to read; closed when this goes.
class ReadFile {
public:
    ReadFile() = default;
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;
    ~ReadFile() { close(); }

    // Only a regular file, checked before opening (opening a device can already have an
    // effect, a pipe without a writer would hang): ENOENT when nothing is there, EISDIR for a
    // directory, EINVAL for anything else.
    Result open(const std::string& path);
    // Any file but a directory (EISDIR): pipes and devices too, read as they come.
    Result openAnyKind(const std::string& path);
    // Standard input, which stays open.
    void useStandardInput();
    bool isOpen() const { return fd_ >= 0; }
    // The size when it was opened.
    unsigned long long size() const { return size_; }
    // Bytes read into buffer, 0 at the end, -1 on failure (errno says why).
    long read(char* buffer, std::size_t n);
    // Reads until n bytes are there or the file ends, into memory that may be fresh: the
    // bytes read, -1 on failure.
    long readFully(char* buffer, std::size_t n);
    void close();

private:
    int fd_ = -1;
    bool owned_ = true;
    unsigned long long size_ = 0;
};

// The file exists and may be opened for reading and writing.
bool canOpenHostFileReadWrite(const std::string& path);

}  // namespace host
