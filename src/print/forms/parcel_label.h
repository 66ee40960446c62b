#pragma once
// The parcel label: a framed address label with the sender's block, a box kept free for the
// parcel card and the recipient's lines, to be cut out and stuck on the parcel.
#include "records/records.h"

namespace forms {

// Prints one label, ending with a form feed, inside an open print job.
void printParcelLabel(const records::ParcelLabelData& parcel);

}  // namespace forms
