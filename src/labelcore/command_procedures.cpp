#include "labelcore/command_procedures.h"

namespace labelcore {

// Not served yet: the message boxes, dialogs, print jobs, data files and preview they
// need are still to come. Each is its own procedure so its menu item keeps its command.
void showCopyrightInfo() {}
void choosePalette() {}
void showProgramInfo() {}
void printHandbook() {}
void openNotes() {}

void saveLabelFile() {}
void loadLabelFile() {}
void saveFormFile() {}
void loadFormFile() {}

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

void previewLayouts() {}

}  // namespace labelcore
