#pragma once
// The line a file error box adds under its text: why the file could not be read or written,
// in German, so the user knows what to do about it.
#include <string>

namespace shell {

enum class FileAccess { reading, writing };

// CP437; the system's own text for an errno without a line of ours, empty for 0.
std::string fileErrorReason(int error, FileAccess access);

// text, then the reason on a line of its own (text alone for error 0).
std::string withFileErrorReason(const std::string& text, int error, FileAccess access);

}  // namespace shell
