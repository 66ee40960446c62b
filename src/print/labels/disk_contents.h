#pragma once
// The disk-contents sheet: number and kind of a floppy disk, the drive's size and free space,
// and one line per entry of its directory, in the order the directory search gives them.
// On this machine the drives A: and B: are the directories the drive map names for them.
#include <cstdint>
#include <vector>

#include "host/directory_search.h"
#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// What the sheet prints about a drive. size and free are -1 when the drive cannot tell.
struct DriveListing {
    int64_t size = -1;
    int64_t free = -1;
    std::vector<host::DirEntry> entries;
};

// Drive 1 is A:, 2 is B:. Size and free space from the host's drive services; the entries of
// "a:*.*" (or "b:*.*") with the attribute mask 55, everything but a volume label, until the
// search reports no more entries or fails in any other way.
DriveListing readDriveListing(int drive);

// The sheet of the record's fontStyle for a listing, into the job it is given, with the
// style's commands before and after it. True when the printer took it all; a fontStyle
// without a style prints nothing and gives false.
bool printDiskContentsSheet(printer::PrintJob& job, const records::DiskContentsData& contents,
                            const DriveListing& listing);

// The print command's layout: the listing of A: for drive 0, of B: for drive 1, printed
// once. Any other drive choice prints nothing and gives false.
bool printDiskContents(printer::PrintJob& job, const records::DiskContentsData& contents);

}  // namespace labels
