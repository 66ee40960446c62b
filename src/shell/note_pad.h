#pragma once
// The note pad: one text file edited in place in a modal dialog with "~S~ichern" and
// "~A~bbruch"; leaving it any other way asks whether to save.
#include <memory>
#include <string>

#include "text/cp437_literal.h"
#include "ui/dialog.h"

namespace shell {

using namespace cp437::literals;

class DialogEditor;

inline constexpr const char* notePadSaveQuestion = "Soll die Änderung abgespeichert werden ?"_cp.data();

// The dialog (0, 0, 78, 20), centred, built but not run; editor (when given) receives its
// DialogEditor, which has the focus.
std::unique_ptr<ui::Dialog> makeNotePad(const std::string& fileName, const std::string& title,
                                        DialogEditor** editor = nullptr);

// Edits fileName in the note pad titled title and saves it on "~S~ichern" or on "~J~a" to
// the save question. A file that cannot be read opens no note pad; after a failed save the
// note pad runs again with the text as it was, so nothing typed is lost. The program's
// editor request handler reports both failures.
void editNotePad(const std::string& fileName, const std::string& title);

}  // namespace shell
