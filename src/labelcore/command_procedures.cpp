#include "labelcore/command_procedures.h"

#include "accessories/palette_chooser.h"
#include "labelcore/note_pad_requests.h"
#include "labelcore/program_texts.h"
#include "shell/application_palettes.h"
#include "shell/message_boxes.h"
#include "shell/note_pad.h"
#include "ui/application.h"

namespace labelcore {

void showCopyrightInfo() { shell::showInfo(startupText, "Information"); }

void choosePalette() {
    accessories::runPaletteChooser(shell::paletteIndex);
    // Redrawn also after a cancel: every view in the set now in use.
    if (ui::Application* app = ui::Application::current()) app->redrawAll();
}

void showProgramInfo() { shell::showInfo(programInfoText, "Programm Info"); }

void openNotes() { shell::editNotePad(notesFileName, notesTitle); }

}  // namespace labelcore
