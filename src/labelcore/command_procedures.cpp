#include "labelcore/command_procedures.h"

#include "accessories/palette_chooser.h"
#include "labelcore/program_texts.h"
#include "shell/application_palettes.h"
#include "shell/message_boxes.h"
#include "ui/application.h"

namespace labelcore {

void showCopyrightInfo() { shell::showInfo(startupText, "Information"); }

void choosePalette() {
    accessories::runPaletteChooser(shell::paletteIndex);
    // Redrawn also after a cancel: every view in the set now in use.
    if (ui::Application* app = ui::Application::current()) app->redrawAll();
}

void showProgramInfo() { shell::showInfo(programInfoText, "Programm Info"); }

// Not served yet: the printer check, note pad, data files, entry dialogs, print layouts
// and preview they need are still to come. Each is its own procedure so its menu item
// keeps its command.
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
