#pragma once
// The parcel label: a framed address label with the sender's block, a box kept free for the
// parcel card and the recipient's lines, to be cut out and stuck on the parcel.
#include "printer/print_job.h"
#include "records/records.h"

namespace forms {

// Prints one label, ending with a form feed, into the job it is given.
void printParcelLabel(printer::PrintJob& job, const records::ParcelLabelData& parcel);

}  // namespace forms
