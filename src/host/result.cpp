/*
 * Builds failures and turns them into text. An error number of 0 marks a failure that has only its
 * own words, so no system message is added.
 */
#include "host/result.h"

#include <cstring>

namespace host {

Result Result::fromErrno(std::string_view doing, int error) {
    Result r;
    r.failed_ = true;
    r.error_ = error;
    r.what_ = doing;
    return r;
}

Result Result::failure(std::string_view reason) {
    Result r;
    r.failed_ = true;
    r.what_ = reason;
    return r;
}

std::string Result::describe() const {
    if (!failed_) return {};
    if (error_ == 0) return what_;
    return what_ + ": " + std::strerror(error_);
}

}  // namespace host
