#pragma once
// The program-wide current drive and the current directory of every drive.
// The process's own working directory always follows the current directory, so relative host
// names opened anywhere in the program mean the same file.
#include <string>

#include "host/drive_map.h"
#include "host/name_encoding.h"
#include "host/result.h"

namespace host {

// Installs a drive map; the current drive becomes the one whose root holds the process's
// directory, else C:. Every drive's remembered directory starts at its root.
void useDriveMap(const DriveMap& map);
// Without one, the map from the environment is installed at first use.
const DriveMap& driveMap();

char currentDrive();
// A drive exists when it is mapped and its root is a directory we may enter.
bool driveExists(char letter);

// Full name of the current directory: "C:\TEXT" on a drive, a host path elsewhere.
std::string currentDirectory(NameForm form = NameForm::cp437);
// Accepts every form expandPath does; "A:" makes A: current in its remembered directory (its
// root if that has gone). A failure, with its reason, leaves everything as it was.
Result changeDirectory(const std::string& name, NameForm form = NameForm::cp437);
// Whether changeDirectory(name) would succeed, without changing anything.
Result canEnterDirectory(const std::string& name, NameForm form = NameForm::cp437);

}  // namespace host
