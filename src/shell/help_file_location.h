#pragma once
// Where the files shipped with the program are: the current directory first, then the
// program's own directory, then the installed data directory.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace shell {

// The program's own path; the host's answer unless a test sets another.
void setProgramPath(const std::filesystem::path& path);
std::filesystem::path programPath();

// The installed data directory of a program in programDir: share/zak beside its bin, so an
// installed tree or package may be moved as a whole.
std::filesystem::path installedDataDir(const std::filesystem::path& programDir);

// Looks for name in each directory in turn, ignoring letter case as on DOS.
// Returns the absolute path found, or the empty text.
std::string locateFile(std::string_view name, std::initializer_list<std::filesystem::path> dirs);

// In currentDir, then programDir, then the installed data directory of programDir.
std::string locateHelpFile(std::string_view name, const std::filesystem::path& currentDir,
                           const std::filesystem::path& programDir);

// The same three places, from the current directory and programPath(); the manual and the
// help file are found alike.
std::string locateShippedFile(std::string_view name);

// helpFileName (in the run's ShellState) := the help file located from the current directory and programPath().
void setHelpFileName(std::string_view name);

}  // namespace shell
