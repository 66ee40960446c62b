#include "host/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <optional>

#include "host/dos_path.h"
#include "host/location.h"
#include "host/name_encoding.h"
#include "host/wildcard_pattern.h"

namespace host {
namespace {

LocalTime localTimeOf(std::time_t seconds) {
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0, tm.tm_wday};
}

// The entry under its name in the caller's form; hostName is how the host spells it.
std::optional<DirEntry> describe(const std::string& dir, const std::string& hostName, NameForm form) {
    std::string path = (dir == "/" ? "" : dir) + "/" + hostName;
    std::string name = nameInForm(hostName, form);
    struct stat st {};
    // A dangling link is still listed, as what the link itself is.
    if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0) return std::nullopt;
    DirEntry entry;
    entry.name = name;
    entry.time = localTimeOf(st.st_mtime);
    if (S_ISDIR(st.st_mode)) {
        // "." and ".." carry exactly the directory bit; read-only has no meaning for directories
        // on DOS, so unwritable ones are not marked.
        entry.attributes = faDirectory;
    } else {
        entry.size = st.st_size;
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) entry.attributes |= faSystem;
        if (::access(path.c_str(), W_OK) != 0) entry.attributes |= faReadOnly;
    }
    if (name[0] == '.' && name != "." && name != "..") entry.attributes |= faHidden;
    return entry;
}

bool wanted(const DirEntry& entry, uint8_t mask) {
    uint8_t special = entry.attributes & (faHidden | faSystem | faDirectory);
    // Each special bit of the entry must be in the mask: a hidden directory (0x12) with mask 0x10
    // leaves 0x02 over and is rejected.
    return (special & ~mask) == 0;
}

// Splits "C:\TEXT\*.TXT" into the directory to read and the name pattern.
void splitPattern(const std::string& pattern, std::string& directory, std::string& names) {
    PathSplit split = splitPath(pattern);
    directory = split.directory;
    names = split.name + split.extension;
}

}  // namespace

DirectorySearch::DirectorySearch(const std::string& pattern, uint8_t attributeMask, NameForm form) {
    std::string directory, names;
    splitPattern(pattern, directory, names);
    auto location = locate(directory, form);
    std::optional<std::string> dir = location ? hostOf(*location) : std::nullopt;
    DIR* d = dir && !names.empty() ? ::opendir(dir->c_str()) : nullptr;
    if (!d) {
        error_ = (dir && names.empty()) ? searchNoMoreEntries : searchPathNotFound;
        return;
    }
    bool atRoot = location->parts.empty();
    std::vector<std::string> found;
    if (!atRoot) found = {".", ".."};
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") found.push_back(name);
    }
    ::closedir(d);
    for (const std::string& name : found) {
        if (!matchesPattern(nameInForm(name, form), names, form == NameForm::host)) continue;
        auto entry = describe(*dir, name, form);
        if (entry && wanted(*entry, attributeMask)) entries_.push_back(*entry);
    }
}

bool DirectorySearch::next(DirEntry& entry) {
    // This keeps the path error from being overwritten by the end-of-list code below.
    if (error_ == searchPathNotFound) return false;
    if (position_ >= entries_.size()) {
        error_ = searchNoMoreEntries;
        return false;
    }
    entry = entries_[position_++];
    return true;
}

std::vector<DirEntry> findEntries(const std::string& pattern, uint8_t attributeMask, NameForm form) {
    std::vector<DirEntry> all;
    DirectorySearch search(pattern, attributeMask, form);
    DirEntry entry;
    while (search.next(entry)) all.push_back(entry);
    return all;
}

}  // namespace host
