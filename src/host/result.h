#pragma once
// The outcome of a host operation: success, or why it failed, kept for the debug log (the
// user sees the program's own texts). Tested like a bool.
#include <cerrno>
#include <string>
#include <string_view>

namespace host {

class Result {
public:
    Result() = default;  // success

    // What was being done and the errno of the call that failed.
    static Result fromErrno(std::string_view doing, int error = errno);
    // A failure without an errno, in our own words.
    static Result failure(std::string_view reason);

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    int error() const { return error_; }
    // "writing /dev/full: No space left on device"; empty for a success.
    std::string describe() const;

private:
    bool failed_ = false;
    int error_ = 0;
    std::string what_;
};

}  // namespace host
