#pragma once
// The cut-out pattern of a 5¼-inch paper sleeve: a front panel with the disk's data and
// handling hints, two glue flaps and a back flap whose pictures print upside down.
#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// Print the sleeve of the record's fontStyle (Fett, Mix, Leer) into the job it is given,
// once, ending with a form feed. True when the printer took it all; a fontStyle without a
// style prints nothing and gives false.
bool printDiskSleeve(printer::PrintJob& job, const records::DiskSleeveData& sleeve);

}  // namespace labels
