#pragma once
// A job streamed through the printer: bytes come in as they are read, and each page goes out
// as soon as the paper has moved past it, so a job of any length needs the memory of a page.
#include <cstddef>
#include <string_view>
#include <vector>

#include "escp/page.h"

namespace escp {

class JobSource {
public:
    virtual ~JobSource() = default;
    // Up to size bytes of the job into buffer; 0 when the job has ended.
    virtual size_t read(char* buffer, size_t size) = 0;
};

class StringSource final : public JobSource {
public:
    explicit StringSource(std::string_view bytes) : bytes_(bytes) {}
    size_t read(char* buffer, size_t size) override;

private:
    std::string_view bytes_;
};

class PageSink {
public:
    virtual ~PageSink() = default;
    // A finished page; false stops the job (the output failed).
    virtual bool page(Page&& page) = 0;
};

class PageCollector final : public PageSink {
public:
    bool page(Page&& page) override {
        pages.push_back(std::move(page));
        return true;
    }
    std::vector<Page> pages;
};

struct JobCounts {
    int unknownCodes = 0;    // skipped: not a code this printer knows
    int truncatedCodes = 0;  // the job ended inside a code
    size_t pages = 0;
    bool stopped = false;  // the sink refused a page
};

}  // namespace escp
