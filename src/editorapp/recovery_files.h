#pragma once
// When the terminal hangs up or the program is told to end, changed texts are written to
// recovery files before it goes: beside the file as NAME.save, in the home directory when
// that is not possible, untitled texts always there. A file that exists is never written
// over, the original least of all.
#include <string>
#include <vector>

#include "host/recovery_files.h"

namespace ui {
class Desktop;
}

namespace editorapp {

struct ChangedText {
    std::string hostPath;  // empty for an untitled text
    std::string bytes;     // as the file would hold them
};

using host::recoverySuffix;
using host::untitledRecoveryName;

// The changed texts of the desktop's editor windows (the clipboard is no document).
std::vector<ChangedText> changedTexts(ui::Desktop& desktop);

struct RecoveryResult {
    std::string written;  // the recovery file's host path; empty when none could be made
};

// Creates a new file for the text: DIR/NAME.save, then NAME.save.1 ... when taken; the
// home directory when DIR refuses.
RecoveryResult writeRecoveryFile(const ChangedText& text, const std::string& homeDirectory);

// Writes every changed text of the desktop and says on standard error where each went.
void saveChangedTexts(ui::Desktop& desktop);

}  // namespace editorapp
