#pragma once
// The procedures behind zak's menu items and status keys.
#include <string>

namespace labelcore {

void showCopyrightInfo();
void showProgramInfo();
void printHandbook();
void openNotes();

void saveLabelFile();
void loadLabelFile();
void saveFormFile();
void loadFormFile();

void printDiskLabel35();
void printDiskLabel525();
void printDiskSleeve();
void printDiskContents();
void printCassetteInlay1();
void printCassetteInlay2();
void printLongVhsLabel();
void printVhsLabel();
void printBarcodeLabel();
void printLetterLabel();
void printLetterLabelSender();
void printEnvelope();
void printEnvelopeSender();
void printSenderTag();
void printSchoolLabel();
void printFolderLabel();
void printInvoice();
void printReceipt();
void chooseTransferSlip();
void printParcelLabel();

// The "Layout" command; previewLayoutItem gives item n (from 1) of its list, "" past the end.
void previewLayouts();
std::string previewLayoutItem(int n);

}  // namespace labelcore
