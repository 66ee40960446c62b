#pragma once
// The file-folder spine label (60 x 190, Schmal 33 x 190, Klein 33 x 123): the program's name
// in block letters, "ORDNER", the date, nine lines of the user's text, the maker's credit.
#include "printer/print_job.h"
#include "records/records.h"

namespace labels {

// Print one label of the record's styleSize into the job it is given, with the style's
// commands before and after it; every style ends the label with a form feed. True when the
// printer took it all; a styleSize without a style prints nothing and gives false.
bool printFolderLabel(printer::PrintJob& job, const records::FolderLabelData& label);

}  // namespace labels
