/*
 * Reports file errors with a 700 Hz tone of 200 ms, not the pitch of errorBeep.
 */
#include "labelcore/file_error_box.h"

#include "host/tone.h"
#include "shell/message_boxes.h"

namespace labelcore {

void fileErrorTone() { host::tone(700, 200); }

void showFileError(const std::string& text) {
    fileErrorTone();
    shell::showInfo(text, fileErrorTitle);
}

}  // namespace labelcore
