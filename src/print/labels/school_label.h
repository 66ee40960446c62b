#pragma once
// The exercise-book label (105 x 38, Klein 59 x 38): name, subject, school and class.
#include <cstdint>

#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// Print the label of the record's styleSize into the job it is given: the style's commands
// before the first copy, one label per copy of copyCount (used up afterwards), the style's
// commands after the last. Returns the copies printed in full; a styleSize without a style
// prints nothing.
int64_t printSchoolLabel(printer::PrintJob& job, const records::SchoolLabelData& label, double& copyCount);

}  // namespace labels
