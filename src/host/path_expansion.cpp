/*
 * Resolves a name in drive, backslash or host form into a Location: a drive letter, or 0, plus
 * names in the host's spelling. expandPath() and hostPath() both go through locate() and differ in
 * the text they make of its result. Names become host bytes on the way in and stay so until
 * textOf() writes them in the caller's form. Drive map and current directories are read at each
 * call, so the same name can resolve differently later.
 */
#include "host/path_expansion.h"

#include <dirent.h>
#include <sys/stat.h>

#include "host/dos_path.h"
#include "host/drive_state.h"
#include "host/location.h"
#include "host/name_encoding.h"

namespace host {
namespace {

std::string joined(const std::string& base, const std::vector<std::string>& parts, char sep) {
    std::string text = base;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 || (text.empty() || text.back() != sep)) text += sep;
        text += parts[i];
    }
    if (text.empty()) text = std::string(1, sep);
    return text;
}

// lstat does not follow links, so a link whose target is gone still counts as existing.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The host's spelling of the entry of dir that matches name (a host name) whatever the case
// of its ASCII letters.
std::optional<std::string> entryIgnoringCase(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* e = ::readdir(d)) {
        // The caller has already missed the exact spelling, so the first match wins; between
        // Brief.txt and brief.txt the order of readdir decides.
        if (equalsIgnoreCase(e->d_name, name)) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

// Takes the host's spelling of each name that exists only in another case; stops at the first
// name that does not exist at all (a new file keeps the case it was typed in).
void matchExistingCase(Location& location) {
    auto base = location.drive ? driveMap().root(location.drive) : std::optional<std::string>("/");
    if (!base) return;
    std::string dir = *base;
    for (std::string& part : location.parts) {
        std::string candidate = joined(dir, {part}, '/');
        if (!exists(candidate)) {
            auto spelled = entryIgnoringCase(dir, part);
            if (!spelled) return;
            // part refers into location, so the spelling found is stored there, and the next name
            // is looked up below the corrected directory.
            part = *spelled;
            candidate = joined(dir, {part}, '/');
        }
        dir = candidate;
    }
}

// Applies one name as the host spells it; false when the host could not take it.
bool step(std::vector<std::string>& parts, const std::string& name) {
    if (name == ".") return true;
    if (name == "..") {
        if (!parts.empty()) parts.pop_back();  // a root has no parent: ".." stays there
        return true;
    }
    // The length counts bytes after conversion: an umlaut is one byte in CP437 but two in UTF-8.
    if (name.size() > maxNameLength) return false;
    parts.push_back(name);
    return true;
}

}  // namespace

Location locationOfHost(const std::string& absoluteHostPath) {
    Location location;
    for (const std::string& name : splitComponents(absoluteHostPath, '/')) step(location.parts, name);
    std::string normal = joined("", location.parts, '/');
    if (auto drive = driveMap().driveOf(normal)) {
        // The names of the drive's root are taken off the front: with a root three names deep, a
        // path of five names keeps the last two.
        std::size_t rootDepth = splitComponents(*driveMap().root(*drive), '/').size();
        location.drive = *drive;
        location.parts.erase(location.parts.begin(), location.parts.begin() + rootDepth);
    }
    return location;
}

std::optional<Location> locate(const std::string& name, NameForm form) {
    if (name.find('\0') != std::string::npos) return std::nullopt;
    char drive = drivePrefix(name);
    if (drive == '?') return std::nullopt;

    Location location;
    std::string rest = name;
    char sep = '/';
    bool typedByUser = true;  // host paths given in full are taken exactly as written
    if (isHostAbsolute(name)) {
        typedByUser = false;
    } else if (drive) {
        rest = name.substr(2);
        if (rest.find('/') != std::string::npos) return std::nullopt;
        sep = '\\';
        location.drive = drive;
        // Without a leading backslash the name starts at that drive's own directory, so
        // C:BRIEF.TXT and C:\BRIEF.TXT can be different files.
        if (rest.empty() || rest[0] != '\\') location.parts = rememberedDirectory(drive);
    } else {
        bool dosForm = name.find('\\') != std::string::npos;
        if (dosForm && name.find('/') != std::string::npos) return std::nullopt;
        if (dosForm) sep = '\\';
        if (dosForm && name[0] == '\\') {
            location.drive = currentDrive();
        } else {
            location = currentLocation();
        }
    }
    for (const std::string& part : splitComponents(rest, sep))
        if (!step(location.parts, hostNameIn(part, form))) return std::nullopt;
    location.trailingSeparator = !rest.empty() && rest.back() == sep && !location.parts.empty();

    if (location.drive == 0) {
        // A host path, or .. from the current directory, may lead onto a mapped drive, so the
        // drive is looked up again. locationOfHost() returns no separator mark, hence the copy; at
        // a root the mark is dropped.
        bool trailing = location.trailingSeparator;
        location = locationOfHost(*hostOf(location));
        location.trailingSeparator = trailing && !location.parts.empty();
    }
    if (typedByUser) matchExistingCase(location);

    auto host = hostOf(location);
    // Either form can be the longer one, and an unmapped drive has only the drive form, so both
    // are measured.
    if ((host && host->size() > maxHostPathLength) || textOf(location, NameForm::host).size() > maxHostPathLength)
        return std::nullopt;
    return location;
}

std::optional<std::string> hostOf(const Location& location) {
    if (location.drive == 0) return joined("", location.parts, '/');
    auto root = driveMap().root(location.drive);
    if (!root) return std::nullopt;
    return joined(*root, location.parts, '/');
}

std::string textOf(const Location& location, NameForm form) {
    std::vector<std::string> names;
    for (const std::string& part : location.parts) names.push_back(nameInForm(part, form));
    if (location.drive == 0) {
        std::string text = joined("", names, '/');
        if (location.trailingSeparator && !names.empty()) text += '/';
        return text;
    }
    std::string text = joined(std::string{location.drive, ':', '\\'}, names, '\\');
    if (location.trailingSeparator && !location.parts.empty()) text += '\\';
    return text;
}

std::optional<std::string> expandPath(const std::string& name, NameForm form) {
    auto location = locate(name, form);
    if (!location) return std::nullopt;
    return textOf(*location, form);
}

std::optional<std::string> hostPath(const std::string& name, NameForm form) {
    auto location = locate(name, form);
    if (!location) return std::nullopt;
    return hostOf(*location);
}

std::string dosPath(const std::string& absoluteHostPath, NameForm form) {
    // A relative path comes in host bytes while expandPath() expects the given form, hence the
    // conversion first; a refused name is handed back unchanged.
    if (!isHostAbsolute(absoluteHostPath))
        return expandPath(nameInForm(absoluteHostPath, form), form).value_or(absoluteHostPath);
    Location location = locationOfHost(absoluteHostPath);
    location.trailingSeparator =
        absoluteHostPath.size() > 1 && absoluteHostPath.back() == '/' && !location.parts.empty();
    return textOf(location, form);
}

}  // namespace host
