#include "host/drive_state.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <optional>
#include <utility>

#include "host/location.h"
#include "host/program_state.h"

namespace host {
namespace {

// remembered is indexed by letter - 'A' and holds names below that drive's root; an empty list is
// the root itself.
struct DriveState {
    bool loaded = false;
    DriveMap map;
    char current = 'C';
    std::array<std::vector<std::string>, 26> remembered{};
    // Our own view of the working directory keeps the names the user went through (a symbolic
    // link stays a name on the drive); it is dropped when someone else changed directory.
    std::optional<Location> cached;
    // Identify the directory that cached describes; cached counts only while "." still has this
    // pair.
    dev_t cachedDevice = 0;
    ino_t cachedInode = 0;
};

DriveState& state() {
    DriveState& s = programState().part<DriveState>();
    if (!s.loaded) {
        s.loaded = true;
        useDriveMap(DriveMap::fromEnvironment());
    }
    return s;
}

std::optional<std::string> workingDirectory() {
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer)) return std::nullopt;
    return std::string(buffer);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void useDriveMap(const DriveMap& map) {
    DriveState& s = state();
    s.map = map;
    // Remembered names and the cached location belong to the old roots, so neither may outlive the
    // map.
    s.remembered = {};
    s.cached.reset();
    s.current = 'C';
    if (auto cwd = workingDirectory())
        if (auto drive = s.map.driveOf(*cwd)) s.current = *drive;
}

const DriveMap& driveMap() { return state().map; }

Location currentLocation() {
    DriveState& s = state();
    struct stat here {};
    bool hereKnown = ::stat(".", &here) == 0;
    // The cached names win while the directory is the same one; getcwd would give the path with
    // symbolic links resolved.
    if (s.cached && hereKnown && here.st_dev == s.cachedDevice && here.st_ino == s.cachedInode) return *s.cached;
    Location location;
    if (auto cwd = workingDirectory()) {
        location = locationOfHost(*cwd);
    } else {
        location.drive = s.current;  // the directory was removed under us
    }
    s.cached = location;
    // If "." could not be examined, zeros are stored; the test above also needs hereKnown, so they
    // do not match by accident.
    s.cachedDevice = hereKnown ? here.st_dev : 0;
    s.cachedInode = hereKnown ? here.st_ino : 0;
    return location;
}

// drive must be 'A' to 'Z', as it indexes the array. The drive we are on is answered from the live
// directory, since its stored entry does not follow a chdir made elsewhere.
std::vector<std::string> rememberedDirectory(char drive) {
    Location here = currentLocation();
    if (here.drive == drive) return here.parts;
    return state().remembered[drive - 'A'];
}

char currentDrive() {
    Location here = currentLocation();
    // Outside every drive the location has drive 0, and the last current drive is given instead.
    return here.drive ? here.drive : state().current;
}

bool driveExists(char letter) {
    auto root = state().map.root(letter);
    return root && isDirectory(*root) && ::access(root->c_str(), X_OK) == 0;
}

namespace {

// Where changeDirectory(name) would go, or nullopt when the name leads nowhere.
std::optional<std::pair<Location, std::string>> directoryTarget(const std::string& name, NameForm form) {
    auto target = locate(name, form);
    if (!target) return std::nullopt;
    target->trailingSeparator = false;
    auto path = hostOf(*target);
    if (!path) return std::nullopt;
    bool driveOnly = name.size() == 2 && target->drive != 0;
    if (driveOnly && !isDirectory(*path)) {
        target->parts.clear();  // the remembered directory is gone: the drive's root then
        path = hostOf(*target);
    }
    if (!path) return std::nullopt;
    return std::pair{*target, *path};
}

Result noSuchDirectory(const std::string& name) { return Result::failure("no such drive or directory: " + name); }

// Whether the host directory is there to enter (not whether we may).
Result isThere(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Result::fromErrno("entering " + path);
    // The error is passed explicitly: stat succeeded, so errno says nothing about this case.
    if (!S_ISDIR(st.st_mode)) return Result::fromErrno("entering " + path, ENOTDIR);
    return {};
}

}  // namespace

Result canEnterDirectory(const std::string& name, NameForm form) {
    auto found = directoryTarget(name, form);
    if (!found) return noSuchDirectory(name);
    const std::string& path = found->second;
    if (Result there = isThere(path); !there) return there;
    if (::access(path.c_str(), X_OK) != 0) return Result::fromErrno("entering " + path);
    return {};
}

Result changeDirectory(const std::string& name, NameForm form) {
    DriveState& s = state();
    auto found = directoryTarget(name, form);
    if (!found) return noSuchDirectory(name);
    const auto& [target, path] = *found;
    if (Result there = isThere(path); !there) return there;
    Location leaving = currentLocation();
    if (::chdir(path.c_str()) != 0) return Result::fromErrno("entering " + path);
    if (leaving.drive) s.remembered[leaving.drive - 'A'] = leaving.parts;
    if (target.drive) {
        s.current = target.drive;
        s.remembered[target.drive - 'A'] = target.parts;
    }
    struct stat here {};
    ::stat(".", &here);
    s.cached = target;
    s.cachedDevice = here.st_dev;
    s.cachedInode = here.st_ino;
    return {};
}

std::string currentDirectory(NameForm form) { return textOf(currentLocation(), form); }

}  // namespace host
