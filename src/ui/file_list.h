#pragma once
// What the file dialog lists: the files of a directory that match a wildcard, its
// subdirectories, ".." and, at a root, the drives; the list view and the information pane
// that describes the focused entry.
#include <cstdint>
#include <string>
#include <vector>

#include "host/clock.h"
#include "ui/list_viewer.h"

namespace ui {

struct FileEntry {
    enum class Kind : uint8_t { file, directory, drive };
    std::string name;  // as the host spells it (any bytes); a drive as "C:"
    Kind kind = Kind::file;
    int64_t size = 0;
    host::LocalTime time;
};

// More entries than this are not listed (files are left out before directories and drives);
// the dialog warns when it had to leave some out.
inline constexpr std::size_t fileListCapacity = 4096;

struct FileListing {
    std::vector<FileEntry> entries;  // files, then "..", the directories, the drives
    bool tooMany = false;
};

// '\' in a directory of drive form ("C:\TEXT"), '/' in a host path: the separator that
// leads into the directory's entries.
char separatorOf(const std::string& directory);
// name in directory; a name with a drive or from the host's root stands on its own.
std::string joinName(const std::string& directory, const std::string& name);
// "C:\" or "/".
bool isRootDirectory(const std::string& directory);
// "C:\TEXT\" -> "C:\TEXT"; a root keeps its separator.
std::string withoutTrailingSeparator(std::string directory);

// By name without regard to case (Unicode case folding), then by byte; ".." before everything.
void sortEntriesByName(std::vector<FileEntry>& entries);

// The entries of directory (a full name, as host::expandPath gives it): files matching
// wildcard and not hidden, then the subdirectories, each group sorted by name without
// regard to case. Drives that exist are added at a root.
FileListing readFileListing(const std::string& directory, const std::string& wildcard);

// How the list shows an entry: a file by its name, a directory or drive with the separator
// after it ("TEXT\", "..\", "C:\").
std::string fileEntryText(const FileEntry& entry, char separator);

// "Jan" ... "Dez" for months 1 ... 12, in CP437.
const std::string& monthAbbreviation(int month);

// The information line, in UTF-8: name, "Verzeichnis" or the size, day, month, year, hour, minute.
// A drive shows name and "Verzeichnis" only: a drive's root reports no date here.
std::string fileInfoLine(const FileEntry& entry);

// The "~D~ateien" list: one column with a vertical scroll bar. Every change of the focused
// entry is broadcast to the owner as cmFileFocused (info: the list).
class FileList : public ListViewer {
public:
    FileList(const Rect& bounds, ScrollBar* vScrollBar);

    void newList(FileListing listing, char separator);
    const std::vector<FileEntry>& entries() const { return entries_; }
    // nullptr while the list is empty.
    const FileEntry* focusedEntry() const;

    std::string getText(int item) const override;
    void focusItem(int item) override;

private:
    std::vector<FileEntry> entries_;
    char separator_ = '\\';
};

// Two rows: the directory and wildcard being listed, then the information line of the
// focused entry of its list. Colour: the dialog's information pane.
class FileInfoPane : public View {
public:
    FileInfoPane(const Rect& bounds, const FileList* list);

    void setHeading(std::string text);
    const std::string& heading() const { return heading_; }
    void draw() override;
    void handleEvent(Event& event) override;

private:
    const FileList* list_;
    std::string heading_;
};

}  // namespace ui
