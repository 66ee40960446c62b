/*
 * Reads a directory into sorted entries, turns entries into text and shows them in a list with an
 * information pane beside it. The path runs from readFileListing to FileList::newList, which
 * focuses the first row; each focusItem then sends a broadcast, and the pane answers it by
 * redrawing from the list's focused entry. The pane keeps no copy of the entry, only a pointer to
 * a list it does not own, so the list has to outlive it. Names stay in the host's bytes until they
 * are measured or drawn.
 */
#include "ui/file_list.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "host/directory_search.h"
#include "host/dos_path.h"
#include "host/drive_state.h"
#include "host/wildcard_pattern.h"
#include "text/case_fold.h"
#include "text/char_width.h"
#include "text/cp437.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"
#include "ui/draw_buffer.h"
#include "ui/group.h"

namespace ui {

using namespace cp437::literals;

namespace {

// Names equal after folding fall back to their bytes, so "Brief" and "brief" still have a fixed
// order ('B' is 0x42, 'b' is 0x62) and the listing does not depend on the order the host returned.
bool byName(const FileEntry& a, const FileEntry& b) {
    const std::string ua = unicode::foldCase(a.name), ub = unicode::foldCase(b.name);
    if (ua != ub)
        return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end(), [](char x, char y) {
            // Plain char may be signed; without the casts the bytes of a non-ASCII UTF-8 character
            // would sort before the letters.
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    return a.name < b.name;
}

}  // namespace

void sortEntriesByName(std::vector<FileEntry>& entries) {
    // ".." first: the way up stays at the top whatever the names below sort as.
    std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) {
        // Two ".." entries fall through to byName, which returns false for equal names, as
        // std::sort requires of its comparison.
        if ((a.name == "..") != (b.name == "..")) return a.name == "..";
        return byName(a, b);
    });
}

char separatorOf(const std::string& directory) { return host::drivePrefix(directory) ? '\\' : '/'; }

// An empty name gives the directory itself. "C:\TEXT" and "A.TXT" give "C:\TEXT\A.TXT"; "C:\TEXT"
// and "\DATA" give "C:\DATA", since only the two characters of the drive are kept.
std::string joinName(const std::string& directory, const std::string& name) {
    if (name.empty()) return directory;
    if (host::drivePrefix(name) != 0 || host::isHostAbsolute(name)) return name;
    const char sep = separatorOf(directory);
    // "\TEXT" is the root of the directory's drive.
    if (sep == '\\' && name[0] == '\\') return directory.substr(0, 2) + name;
    // A root already ends in its separator: "C:\" and "A.TXT" must not become "C:\\A.TXT".
    if (!directory.empty() && host::isSeparator(directory.back())) return directory + name;
    return directory + sep + name;
}

bool isRootDirectory(const std::string& directory) {
    return directory == "/" || (directory.size() == 3 && host::drivePrefix(directory) && directory[2] == '\\');
}

std::string withoutTrailingSeparator(std::string directory) {
    // Takes off one separator at most, and never the only character of a name.
    if (!isRootDirectory(directory) && directory.size() > 1 && host::isSeparator(directory.back()))
        directory.pop_back();
    return directory;
}

// Searches with "*.*" and applies the wildcard to files alone, so the subdirectories stay
// reachable under a pattern such as "*.TXT".
FileListing readFileListing(const std::string& directory, const std::string& wildcard) {
    std::vector<FileEntry> files, directories;
    for (const host::DirEntry& e :
         host::findEntries(joinName(directory, "*.*"), host::faDirectory, host::NameForm::host)) {
        FileEntry entry{e.name, FileEntry::Kind::file, e.size, e.time};
        if (e.attributes & host::faDirectory) {
            if (e.name == ".") continue;
            entry.kind = FileEntry::Kind::directory;
            directories.push_back(entry);
        } else if (host::matchesPattern(e.name, wildcard, true)) {
            files.push_back(entry);
        }
    }
    sortEntriesByName(files);
    sortEntriesByName(directories);
    // Added after the sort, so the drives follow the directories in letter order; they count
    // towards the capacity below.
    if (isRootDirectory(directory))
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            if (host::driveExists(letter))
                directories.push_back(FileEntry{std::string{letter, ':'}, FileEntry::Kind::drive, 0, {}});
    FileListing listing;
    // Files give way first: the ways out of a crowded directory stay in the list.
    if (files.size() + directories.size() > fileListCapacity) {
        listing.tooMany = true;
        if (directories.size() > fileListCapacity) directories.resize(fileListCapacity);
        // With 4090 files and 10 directories, 4086 files remain, and those cut are the last by
        // name because sorting came first. This resize can only shrink: it is reached when the sum
        // is over the capacity, and directories that fill the list leave 0 files.
        files.resize(fileListCapacity - directories.size());
    }
    listing.entries = std::move(files);
    listing.entries.insert(listing.entries.end(), directories.begin(), directories.end());
    return listing;
}

std::string fileEntryText(const FileEntry& entry, char separator) {
    if (entry.kind == FileEntry::Kind::file) return entry.name;
    // A drive always leads to its root in drive form.
    return entry.name + (entry.kind == FileEntry::Kind::drive ? '\\' : separator);
}

// A month outside 1 to 12 gives an empty text. Both results are static, so the reference stays
// valid.
const std::string& monthAbbreviation(int month) {
    static const std::array<std::string, 12> names{
        "Jan", "Feb", std::string("Mär"_cp), "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    static const std::string none;
    return month >= 1 && month <= 12 ? names[static_cast<size_t>(month - 1)] : none;
}

std::string fileInfoLine(const FileEntry& entry) {
    // Holds only the part after the name; a long name is joined on at the end and cannot be cut by
    // the buffer's size.
    std::array<char, 128> buf{};
    const host::LocalTime& t = entry.time;
    // Converted because the whole line is UTF-8 while the abbreviations are CP437.
    const std::string month = cp437::toUtf8(monthAbbreviation(t.month));
    // The name takes at least twelve columns, whatever its characters' widths.
    std::string name = entry.kind == FileEntry::Kind::drive ? entry.name + "\\" : entry.name;
    // Padded by columns, not bytes: "A.TXT" gets 7 blanks. The max keeps a longer name from
    // turning into a huge unsigned count.
    name.append(static_cast<size_t>(std::max(0, 12 - unicode::textWidth(name))), ' ');
    switch (entry.kind) {
    case FileEntry::Kind::directory:
        std::snprintf(buf.data(), buf.size(), " %-11s %2d. %3s %4d  %2d:%02d", "Verzeichnis", t.day, month.c_str(),
                      t.year, t.hour, t.minute);
        break;
    case FileEntry::Kind::file:
        std::snprintf(buf.data(), buf.size(), " %-10lld %2d. %3s %4d  %2d:%02d", static_cast<long long>(entry.size),
                      t.day, month.c_str(), t.year, t.hour, t.minute);
        break;
    case FileEntry::Kind::drive: std::snprintf(buf.data(), buf.size(), " %s", "Verzeichnis"); break;
    }
    return " " + name + buf.data();
}

// ---- the list ----

FileList::FileList(const Rect& bounds, ScrollBar* vScrollBar) : ListViewer(bounds, 1, nullptr, vScrollBar) {
    setUtf8Text(true);
}

void FileList::newList(FileListing listing, char separator) {
    entries_ = std::move(listing.entries);
    separator_ = separator;
    setRange(static_cast<int>(entries_.size()));
    // Broadcasts even when row 0 was focused before, so the pane also learns of a new directory
    // whose focus did not move.
    focusItem(0);
}

// The pointer leads into entries_ and is good until the next newList replaces them.
const FileEntry* FileList::focusedEntry() const {
    if (focused() < 0 || focused() >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<size_t>(focused())];
}

std::string FileList::getText(int item) const {
    if (item < 0 || item >= static_cast<int>(entries_.size())) return {};
    return fileEntryText(entries_[static_cast<size_t>(item)], separator_);
}

void FileList::focusItem(int item) {
    // The base class moves the focus first, so that whoever receives the broadcast reads the new
    // entry from focusedEntry.
    ListViewer::focusItem(item);
    message(owner(), evBroadcast, cmFileFocused, this);
}

// ---- the pane ----

FileInfoPane::FileInfoPane(const Rect& bounds, const FileList* list) : View(bounds), list_(list) {
    // Group::handleChild passes on only events in a view's mask; without this bit cmFileFocused
    // would not arrive.
    eventMask |= evBroadcast;
}

void FileInfoPane::setHeading(std::string text) {
    heading_ = std::move(text);
    drawView();
}

void FileInfoPane::draw() {
    const uint8_t color = mapColor(dcInfoPane);
    DrawBuffer b(width());
    // A long heading keeps its end: the name being listed is what matters.
    const int room = std::max(0, width() - 1);
    // In a pane 30 wide the room is 29, so a heading of 40 columns skips its first 11.
    const int skip = std::max(0, unicode::textWidth(heading_) - room);
    b.moveChar(0, ' ', color, width());
    b.moveUtf8Window(1, room, heading_, skip, color, color);
    writeLine(0, 0, width(), 1, b);
    const FileEntry* entry = list_ ? list_->focusedEntry() : nullptr;
    // The same buffer serves each row and must be blanked, or the heading would show through
    // behind a shorter line or an empty list.
    b.moveChar(0, ' ', color, width());
    if (entry) b.moveUtf8(0, fileInfoLine(*entry), color);
    writeLine(0, 1, width(), 1, b);
    b.moveChar(0, ' ', color, width());
    for (int y = 2; y < height(); ++y) writeLine(0, y, width(), 1, b);
}

void FileInfoPane::handleEvent(Event& event) {
    View::handleEvent(event);
    // Broadcasts from another list are ignored, and the event is not cleared, so further views can
    // react to it too.
    if (event.what == evBroadcast && event.message.command == cmFileFocused && list_ &&
        event.message.info.refersTo(list_))
        drawView();
}

}  // namespace ui
