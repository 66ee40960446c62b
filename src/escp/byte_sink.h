#pragma once
// Where a document's bytes go as they are made: a string, or a file (output_file.h).
#include <string>
#include <string_view>

namespace escp {

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // false when the bytes could not be written; later writes are not tried then.
    virtual bool write(std::string_view bytes) = 0;
    // What was written so far on its way: called at the end of each page.
    virtual bool flush() { return true; }
};

class StringSink final : public ByteSink {
public:
    bool write(std::string_view bytes) override {
        text.append(bytes);
        return true;
    }
    std::string text;
};

}  // namespace escp
