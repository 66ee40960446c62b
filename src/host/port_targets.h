#pragma once
// The built-in printer targets: a file or device, and a command reading the job.
#include <memory>
#include <string>

#include "host/printer_target.h"

namespace host {

// Appends to a file, device or named pipe. A pipe's job is over only when its reader has read
// every byte.
std::unique_ptr<PortTarget> makeFileTarget(const std::string& path);
// "|command": /bin/sh -c command with the job on its standard input. The job is over when the
// command has read every byte and ended with status 0.
std::unique_ptr<PortTarget> makeCommandTarget(const std::string& target);

// "pdf:DIR": keeps the job and, at its end, hands it whole to the installed job renderer.
std::unique_ptr<PortTarget> makeRenderTarget(const std::string& target);

// A descriptor for writing without waiting: what it takes now, 0 when it would block.
Result writeWithoutWaiting(int fd, std::string_view bytes, size_t& taken, std::string_view what);
// Bytes waiting in the pipe fd writes into (0 for anything else or when it cannot tell).
size_t unreadInPipe(int fd);

}  // namespace host
