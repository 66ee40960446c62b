#pragma once
// The two floppy-disk labels, 3½ and 5¼ inches, in their five styles each.
#include <cstdint>
#include <string>

#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// "HD" for diskType 0, "DD" otherwise.
std::string diskTypeText(records::Choice diskType);

// Print the label of the record's styleSize into the job it is given: the style's commands
// before the first copy, one label per copy of copyCount (used up afterwards), the style's
// commands after the last. The date is read once. Returns the copies printed in full;
// a styleSize without a style prints nothing.
int64_t printDiskLabel35(printer::PrintJob& job, const records::DiskLabel35Data& label, double& copyCount);
int64_t printDiskLabel525(printer::PrintJob& job, const records::DiskLabel525Data& label, double& copyCount);

}  // namespace labels
