#pragma once
// Full path names from whatever the user typed: "C:\TEXT\BRIEF.TXT", "A:", "..", "*.ZAK",
// "/home/u/x.txt", "notes.txt". Names on a mapped drive come back in drive form
// ("C:\TEXT\brief.txt"), others as host paths. A full path is never cut: cutting would name
// a different file.
#include <optional>
#include <string>

#include "host/name_encoding.h"

namespace host {

// Resolves "." and "..", adds the drive and the current directory, and takes the spelling of
// existing entries where the typed case differs (host names are case-sensitive, DOS names are
// not). A trailing separator is kept. nullopt for names the host refuses: a NUL byte, '/' in a
// name written with backslashes or a drive, a drive letter outside A-Z, a name longer than the
// host allows.
// Names go in and come out in the given form: zak's CP437, or the host's own bytes (mur's
// files and the file dialogs), which lead back to the same file whatever bytes they hold.
std::optional<std::string> expandPath(const std::string& name, NameForm form = NameForm::cp437);

// The host path for a name; nullopt also when its drive is not mapped.
std::optional<std::string> hostPath(const std::string& name, NameForm form = NameForm::cp437);

// The drive form of an absolute host path when a mapped drive holds it, else the path itself.
std::string dosPath(const std::string& absoluteHostPath, NameForm form = NameForm::cp437);

}  // namespace host
