#pragma once
// Reading a file named as the host names it. Plain reads, not a stream: a stream brings the
// whole locale machinery into the program and sets it up at the first use.
#include <cstddef>
#include <optional>
#include <string>

namespace host {

// At most atMost bytes from the start; nothing when the file cannot be opened or read.
inline constexpr int standardInput = 0;
inline constexpr int standardOutput = 1;
bool isTerminal(int fd);

std::optional<std::string> readHostFile(const std::string& path, std::size_t atMost = std::string::npos);

}  // namespace host
