#pragma once
// Broadcasts between the file chooser, its lists and its name line.
#include <cstdint>

namespace dialogs {

enum DialogCommand : uint16_t {
    cmDirectoryChosen = 1002,  // infoPtr: const std::string*, the entry chosen
    cmNewList = 1003,          // infoPtr: const std::vector<std::string>*, the new items
    cmFileMaskEntered = 1004,  // the name line holds a pattern or a directory
    cmFileChosen = 1005,       // infoPtr: const std::string*, the file name
};

}  // namespace dialogs
