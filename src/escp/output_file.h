#pragma once
// Where rendered jobs are written, the one place that writes files: the bytes go into a new
// file beside the target as they come, and only a complete file takes the target's name, so
// a failure never leaves half a document (the new file is removed then).
#include <string>
#include <string_view>

#include "escp/byte_sink.h"

namespace escp {

// Buffered writes to a descriptor that stays open (standard output).
class DescriptorSink final : public ByteSink {
public:
    explicit DescriptorSink(int fd) : fd_(fd) {}
    ~DescriptorSink() override { flush(); }
    DescriptorSink(const DescriptorSink&) = delete;
    DescriptorSink& operator=(const DescriptorSink&) = delete;
    bool write(std::string_view bytes) override;
    bool flush();

private:
    int fd_;
    bool ok_ = true;
    std::string buffer_;
};

class OutputFile final : public ByteSink {
public:
    // The new file is made in directory at the first write.
    explicit OutputFile(std::string directory);
    ~OutputFile() override;  // removes a file not committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool write(std::string_view bytes) override;
    // Written out and on disk, then named path, replacing a file of that name.
    bool commit(const std::string& path);
    // The same, but only under a name nobody has taken yet; false with errno EEXIST when
    // the name is taken (the file stays, for another name).
    bool commitNew(const std::string& path);
    // errno of the first failure; 0 when none.
    int error() const { return error_; }

private:
    bool open();
    bool flush();
    bool finishWriting();
    void fail(int error);

    std::string directory_;
    std::string temporary_;
    int fd_ = -1;
    int error_ = 0;
    bool written_ = false;  // flushed, synced and closed
    std::string buffer_;
};

}  // namespace escp
