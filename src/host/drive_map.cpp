/*
 * Keeps the table from drive letters to host directories and answers lookups both ways. Roots
 * enter through setRoot, which stores them absolute and without a trailing slash except for "/"
 * itself; driveOf depends on that form when it compares prefixes.
 */
#include "host/drive_map.h"

#include <climits>
#include <cstdlib>

#include "host/dos_path.h"

namespace host {
namespace {

int indexOf(char letter) {
    char upper = upperAscii(letter);
    return (upper >= 'A' && upper <= 'Z') ? upper - 'A' : -1;
}

std::string normalisedRoot(const std::string& dir) {
    char resolved[PATH_MAX];
    if (realpath(dir.c_str(), resolved)) return resolved;
    // A directory that does not exist (yet) is kept as given, minus trailing slashes.
    std::string kept = dir;
    while (kept.size() > 1 && kept.back() == '/') kept.pop_back();
    return kept;
}

bool holds(const std::string& root, const std::string& path) {
    if (root == "/") return isHostAbsolute(path);
    // The character after the prefix must be a slash: "/home/u" holds "/home/u/x" but not
    // "/home/user".
    return path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/');
}

}  // namespace

DriveMap DriveMap::fromEnvironment() {
    DriveMap map;
    std::string name = "ZAK_DRIVE_A";
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        name.back() = letter;
        if (const char* dir = std::getenv(name.c_str())) map.setRoot(letter, dir);
    }
    // A ZAK_DRIVE_C that is set but empty leaves C: unmapped instead of falling back to the home
    // directory.
    if (!map.isMapped('C') && !std::getenv("ZAK_DRIVE_C")) {
        if (const char* home = std::getenv("HOME")) map.setRoot('C', home);
    }
    return map;
}

void DriveMap::setRoot(char letter, const std::string& hostDirectory) {
    int index = indexOf(letter);
    if (index < 0) return;
    // Clearing first means that an empty or unusable directory unmaps the drive rather than
    // keeping its old root.
    roots_[index].clear();
    if (hostDirectory.empty()) return;
    std::string root = normalisedRoot(hostDirectory);
    // A relative root that cannot be resolved now would move with every change of directory.
    if (isHostAbsolute(root)) roots_[index] = root;
}

std::optional<std::string> DriveMap::root(char letter) const {
    int index = indexOf(letter);
    if (index < 0 || roots_[index].empty()) return std::nullopt;
    return roots_[index];
}

bool DriveMap::isMapped(char letter) const { return root(letter).has_value(); }

std::optional<char> DriveMap::driveOf(const std::string& absoluteHostPath) const {
    std::optional<char> best;
    std::size_t bestLength = 0;
    for (int i = 0; i < 26; ++i) {
        const std::string& r = roots_[i];
        if (r.empty() || !holds(r, absoluteHostPath)) continue;
        // The longest root wins, so with C: at "/home" and D: at "/home/u" the path "/home/u/x"
        // belongs to D:. For equal roots the strict comparison keeps the earlier letter.
        if (!best || r.size() > bestLength) {
            best = static_cast<char>('A' + i);
            bestLength = r.size();
        }
    }
    return best;
}

}  // namespace host
