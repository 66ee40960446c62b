#pragma once
// Directory search in the manner of FindFirst/FindNext: a pattern with an optional directory
// part, an attribute mask, the entries in the order the system gives them.
#include <cstdint>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/name_encoding.h"

namespace host {

enum FileAttribute : uint8_t {
    faReadOnly = 0x01,     // we may not write it
    faHidden = 0x02,       // name starts with a dot
    faSystem = 0x04,       // neither a plain file nor a directory (device, pipe, socket)
    faVolumeLabel = 0x08,  // never reported: drives here carry no label
    faDirectory = 0x10,
    faArchive = 0x20,  // never set: the host keeps no such flag
    faAnyFile = 0x3F,
};

// Search results; searchNoMoreEntries (18) ends a listing, searchPathNotFound (3) means the
// directory could not be read (unmapped drive, missing or unreadable directory).
enum SearchError : int { searchOk = 0, searchPathNotFound = 3, searchNoMoreEntries = 18 };

struct DirEntry {
    std::string name;  // in the form the search was asked for (CP437 or the host's bytes)
    uint8_t attributes = 0;
    int64_t size = 0;  // 0 for directories
    LocalTime time;    // last modification, local time
};

class DirectorySearch {
public:
    // Entries are returned when their hidden, system and directory bits are all in the mask
    // (read-only files always), as on DOS: 55 gives everything. "." and ".." come first,
    // except in the root of a drive or of the host.
    // Pattern and names in the given form; the host form lists every name exactly.
    DirectorySearch(const std::string& pattern, uint8_t attributeMask, NameForm form = NameForm::cp437);

    // Fills the next entry; false and error() = searchNoMoreEntries or searchPathNotFound at the end.
    bool next(DirEntry& entry);
    int error() const { return error_; }

private:
    std::vector<DirEntry> entries_;
    std::size_t position_ = 0;
    int error_ = searchOk;
};

// All entries of a search at once.
std::vector<DirEntry> findEntries(const std::string& pattern, uint8_t attributeMask, NameForm form = NameForm::cp437);

}  // namespace host
