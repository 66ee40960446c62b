/*
 * Finds the file of the running program. programPath() asks /proc/self/exe first and falls back to
 * the name given to setProgramName(), which lives in the run's state, so the fallback works only
 * when that call came earlier in the same run.
 */
#include "host/program_path.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "host/dos_path.h"
#include "host/program_state.h"

namespace host {
namespace {

struct ProgramName {
    std::string name;
};

std::string& rememberedName() { return programState().part<ProgramName>().name; }

// realpath fails for a file that does not exist, which gives the empty string here.
std::string resolved(const std::string& path) {
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

std::string searchedOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    for (const std::string& dir : splitComponents(path, ':')) {
        std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return resolved(candidate);
    }
    return {};
}

}  // namespace

void setProgramName(const char* argv0) { rememberedName() = argv0 ? argv0 : ""; }

std::string programPath() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink writes no ending NUL, so the string takes its length from n.
    if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
    const std::string& name = rememberedName();
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return resolved(name);
    return searchedOnPath(name);
}

}  // namespace host
