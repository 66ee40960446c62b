#pragma once
// Where the help file is: the current directory first, then the program's own directory.
#include <filesystem>
#include <string>
#include <string_view>

namespace shell {

extern std::string helpFileName;  // empty = found in neither place

// The program's own path; the host's answer unless a test sets another.
void setProgramPath(const std::filesystem::path& path);
std::filesystem::path programPath();

// Looks for name in currentDir, then in programDir, ignoring letter case as on DOS.
// Returns the absolute path found, or the empty text.
std::string locateHelpFile(std::string_view name, const std::filesystem::path& currentDir,
                           const std::filesystem::path& programDir);

// helpFileName := the help file located from the current directory and programPath().
void setHelpFileName(std::string_view name);

}  // namespace shell
