/*
 * Builds box texts that name a file and shows them behind a tone. The form chosen by namingFile
 * must travel with its text to the box.
 */
#include "labelcore/file_error_box.h"

#include "host/tone.h"
#include "shell/message_boxes.h"
#include "text/cp437.h"

namespace labelcore {

FileBoxText namingFile(std::string_view before, const std::string& hostFormPath, std::string_view after) {
    std::string spelled;
    // One box has one encoding, so a path that does not convert exactly moves all three parts to
    // UTF-8.
    if (cp437::fromUtf8Exact(hostFormPath, spelled))
        return {std::string(before) + spelled + std::string(after), shell::BoxText::cp437};
    return {cp437::toUtf8Text(before) + hostFormPath + cp437::toUtf8Text(after), shell::BoxText::utf8};
}

void fileErrorTone() { host::tone(700, 200); }

void showFileError(const std::string& text) {
    fileErrorTone();
    shell::showInfo(text, fileErrorTitle);
}

void showFileError(const FileBoxText& text) {
    fileErrorTone();
    shell::showInfo(text.text, fileErrorTitle, text.form);
}

}  // namespace labelcore
