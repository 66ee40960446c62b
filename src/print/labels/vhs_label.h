#pragma once
// The two video labels: the long VHS label (148 x 19, Klein 100 x 19) with two titles in one
// row each, and the VHS label (79 x 48, Klein 48 x 48) with the date. Five styles each.
#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// Print one label of the record's styleSize into the job it is given, with the style's
// commands before and after it. True when the printer took it all; a styleSize without a
// style prints nothing and gives false.
bool printLongVhsLabel(printer::PrintJob& job, const records::LongVhsLabelData& label);
bool printVhsLabel(printer::PrintJob& job, const records::VhsLabelData& label);

}  // namespace labels
