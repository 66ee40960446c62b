/*
 * Connects three menu commands to the shell's boxes and note pad, passing fixed texts and the
 * notes file's name.
 */
#include "labelcore/command_procedures.h"

#include "labelcore/note_pad_requests.h"
#include "labelcore/program_texts.h"
#include "shell/message_boxes.h"
#include "shell/note_pad.h"

namespace labelcore {

void showCopyrightInfo() { shell::showInfo(startupText, "Information"); }

void showProgramInfo() { shell::showInfo(programInfoText, "Programm Info"); }

void openNotes() { shell::editNotePad(notesFileName, notesTitle); }

}  // namespace labelcore
