#pragma once
// Internal to the host library: a resolved path as drive + names, shared by the path
// expansion and the directory state.
#include <optional>
#include <string>
#include <vector>

#include "host/name_encoding.h"

namespace host {

struct Location {
    char drive = 0;                  // 0: a host path outside every drive
    std::vector<std::string> parts;  // names below the drive's root, or below "/", as the host spells them
    bool trailingSeparator = false;  // kept so "C:\TEXT\" still names a directory to look into
};

// Resolves any accepted name form; nullopt for names the host cannot take.
std::optional<Location> locate(const std::string& name, NameForm form = NameForm::cp437);
// The host path, or nullopt for an unmapped drive.
std::optional<std::string> hostOf(const Location& location);
std::string textOf(const Location& location, NameForm form = NameForm::cp437);
// The drive form when a mapped drive holds the absolute host path, else the host form.
Location locationOfHost(const std::string& absoluteHostPath);

Location currentLocation();
std::vector<std::string> rememberedDirectory(char drive);

}  // namespace host
