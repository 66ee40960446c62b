#include "labelcore/command_procedures.h"

namespace labelcore {

// Not served yet: the print-job frame around the entry dialogs and layouts.
void printHandbook() {}

void printDiskLabel35() {}
void printDiskLabel525() {}
void printDiskSleeve() {}
void printDiskContents() {}
void printCassetteInlay1() {}
void printCassetteInlay2() {}
void printLongVhsLabel() {}
void printVhsLabel() {}
void printBarcodeLabel() {}
void printLetterLabel() {}
void printLetterLabelSender() {}
void printEnvelope() {}
void printEnvelopeSender() {}
void printSenderTag() {}
void printSchoolLabel() {}
void printFolderLabel() {}
void printInvoice() {}
void printReceipt() {}
void chooseTransferSlip() {}
void printParcelLabel() {}

}  // namespace labelcore
