#pragma once
// Broadcasts between the file chooser, its lists and its name line.
#include <cstdint>

namespace dialogs {

enum DialogCommand : uint16_t {
    cmDirectoryChosen = 1002,  // info: a text, the entry chosen
    cmNewList = 1003,          // info: a list of texts, the new items
    cmFileMaskEntered = 1004,  // the name line holds a pattern or a directory
    cmFileChosen = 1005,       // info: a text, the file name
};

}  // namespace dialogs
