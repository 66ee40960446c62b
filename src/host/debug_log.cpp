/*
 * Appends one timestamped line per failure to the file named in the environment, which is looked
 * up on each call, and takes the time from the replaceable clock.
 */
#include "host/debug_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/clock.h"

namespace host {

void logFailure(std::string_view context, const Result& result) {
    if (result.ok()) return;
    const char* file = std::getenv("ZAK_DEBUG_LOG");
    if (!file || !*file) return;
    const LocalTime t = clock().now();
    // The modulo operations bound each field, so the 20 characters and the terminator fit.
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d ", t.year % 10000, t.month % 100, t.day % 100,
                  t.hour % 100, t.minute % 100, t.second % 100);
    const std::string line = stamp + std::string(context) + ": " + result.describe() + "\n";
    // One write with O_APPEND: lines of two programs never mix.
    const int fd = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return;
    // A line that cannot be written is dropped, since logging has no failure path of its own.
    [[maybe_unused]] const ssize_t n = ::write(fd, line.data(), line.size());
    ::close(fd);
}

}  // namespace host
