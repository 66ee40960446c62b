#pragma once
// Where rendered jobs are written: through the host's durable writer, piece by piece, so a
// failure never leaves half a document.
#include <string>
#include <string_view>

#include "escp/byte_sink.h"
#include "host/durable_file.h"

namespace escp {

// Buffered writes to a descriptor that stays open (standard output).
class DescriptorSink final : public ByteSink {
public:
    explicit DescriptorSink(int fd) : fd_(fd) {}
    ~DescriptorSink() override { flush(); }
    DescriptorSink(const DescriptorSink&) = delete;
    DescriptorSink& operator=(const DescriptorSink&) = delete;
    bool write(std::string_view bytes) override;
    bool flush() override;
    // errno of the first failure; 0 when none.
    int error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
    std::string buffer_;
};

class OutputFile final : public ByteSink {
public:
    // The new file is made in directory at the first write.
    explicit OutputFile(std::string directory) : file_(std::move(directory)) {}

    bool write(std::string_view bytes) override { return file_.write(bytes); }
    // Written out and on disk, then named path, replacing a file of that name.
    bool commit(const std::string& path);
    // errno of the first failure; 0 when none.
    int error() const { return file_.failure().error; }

private:
    host::FileBeingWritten file_;
};

}  // namespace escp
