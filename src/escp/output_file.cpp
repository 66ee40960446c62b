/*
 * Gathers small writes into blocks of at least 256 KiB for a descriptor; flush sends a shorter
 * rest.
 */
#include "escp/output_file.h"

namespace escp {
namespace {

constexpr size_t bufferSize = 256 * 1024;

}  // namespace

bool DescriptorSink::write(std::string_view bytes) {
    if (error_) return false;
    buffer_.append(bytes);
    return buffer_.size() < bufferSize || flush();
}

bool DescriptorSink::flush() {
    if (!error_ && !buffer_.empty()) error_ = host::writeAll(fd_, buffer_);
    // Emptied after a failure too, as later writes are refused.
    buffer_.clear();
    return !error_;
}

bool OutputFile::commit(const std::string& path) { return file_.commit(path).ok(); }

}  // namespace escp
