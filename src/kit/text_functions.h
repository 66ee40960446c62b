#pragma once
// Text and file helpers; they report through kitError.
#include <string>
#include <string_view>

namespace kit {

// Texts handed to the kit are at most this long; longer ones are cut.
inline constexpr size_t kMaxTextLength = 79;
std::string cutToLimit(std::string_view text);

// True when the file can be opened for reading and writing. File names are not cut:
// a shortened host path would name a different file.
bool fileExists(std::string_view name);
// Lines of the file (a last line without line end counts); 0 and kitError 1 when
// fileExists is false.
int countFileLines(std::string_view name);
// The text without any blank; kitError 10 for an empty text.
std::string removeBlanks(std::string_view text);
// The text without trailing blanks; kitError 10 for an empty text.
std::string trimRight(std::string_view text);

}  // namespace kit
