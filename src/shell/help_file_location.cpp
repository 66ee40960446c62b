/*
 * Finds a file by trying a list of directories in order and taking the first hit. The help file
 * and other shipped files go through the same chain, which ends in a directory derived from the
 * program's path; that path is the host's unless one has been set in the program state.
 */
#include "shell/help_file_location.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "host/program_path.h"
#include "host/program_state.h"
#include "shell/shell_state.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// A test's stand-in for the program's own path.
struct StartedAs {
    fs::path path;
};

fs::path& startedAs() { return host::programState().part<StartedAs>().path; }

bool sameIgnoringCase(const std::string& a, std::string_view b) {
    // The size check comes first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool isFile(const fs::path& p) {
    // With an error code the query does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The file name in dir, exactly or in other letter case; empty when absent.
fs::path findIn(const fs::path& dir, std::string_view name) {
    // An empty directory joined with the name would silently mean the current directory.
    if (dir.empty()) return {};
    std::error_code ec;
    const fs::path exact = dir / fs::path(name);
    if (isFile(exact)) return fs::absolute(exact, ec);
    // Reached only when the exact spelling is absent. Among several names differing in case, the
    // first the directory lists wins, and that order is unspecified. A directory that cannot be
    // read gives no match.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (sameIgnoringCase(it->path().filename().string(), name) && isFile(it->path()))
            return fs::absolute(it->path(), ec);
    }
    return {};
}

}  // namespace

// Setting an empty path brings back the host's answer.
void setProgramPath(const fs::path& path) { startedAs() = path; }

fs::path programPath() { return startedAs().empty() ? fs::path(host::programPath()) : startedAs(); }

fs::path installedDataDir(const fs::path& programDir) {
    if (programDir.empty()) return {};
    // For /opt/x/bin this gives /opt/x/share/zak.
    return (programDir.parent_path() / "share" / "zak").lexically_normal();
}

std::string locateFile(std::string_view name, std::initializer_list<fs::path> dirs) {
    if (name.empty()) return {};
    // A name with a directory part is looked up as given.
    if (fs::path(name).has_parent_path()) {
        std::error_code ec;
        return isFile(fs::path(name)) ? fs::absolute(fs::path(name), ec).string() : std::string{};
    }
    for (const fs::path& dir : dirs) {
        fs::path found = findIn(dir, name);
        if (!found.empty()) return found.string();
    }
    return {};
}

std::string locateHelpFile(std::string_view name, const fs::path& currentDir, const fs::path& programDir) {
    return locateFile(name, {currentDir, programDir, installedDataDir(programDir)});
}

std::string locateShippedFile(std::string_view name) {
    std::error_code ec;
    // If the current directory cannot be determined, cwd is empty and findIn passes over it.
    const fs::path cwd = fs::current_path(ec);
    return locateHelpFile(name, cwd, programPath().parent_path());
}

// Kept absolute, so the help still opens after the user changes directory.
void setHelpFileName(std::string_view name) { shellState().helpFileName = locateShippedFile(name); }

}  // namespace shell
