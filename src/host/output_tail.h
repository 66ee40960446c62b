#pragma once
// The end of what a program writes (a print command's standard error): only the last lines
// are kept, within a bound in bytes, so a chatty program costs no more than a quiet one.
#include <cstddef>
#include <string>
#include <string_view>

namespace host {

class OutputTail {
public:
    static constexpr size_t defaultBytes = 2048;
    static constexpr size_t defaultLines = 5;

    explicit OutputTail(size_t maxBytes = defaultBytes, size_t maxLines = defaultLines)
        : maxBytes_(maxBytes), maxLines_(maxLines) {}

    void add(std::string_view bytes);
    void clear() {
        kept_.clear();
        cut_ = false;
    }
    // The last lines written, blanks trimmed and empty ones left out, joined by " / ";
    // empty when nothing but blanks came.
    std::string text() const;

private:
    size_t maxBytes_;
    size_t maxLines_;
    std::string kept_;
    bool cut_ = false;  // the start of what came was dropped
};

}  // namespace host
