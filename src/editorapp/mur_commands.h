#pragma once
// The commands mur adds to the editor's and the framework's.
#include <cstdint>

namespace editorapp {

enum MurCommand : uint16_t {
    cmOpenFile = 100,
    cmNewFile = 101,
    cmSwitchDirectory = 102,
    cmDosShell = 103,
    cmCalculator = 104,
    cmCalendar = 105,
    cmAsciiTable = 106,
    cmShowClipboard = 107,
    cmColorPalette = 108,
    cmMouseSettings = 109,
    cmProgramInfo = 110,
    cmAboutBox = 111,
    cmEditAutoexec = 112,
    cmEditConfigSys = 113,
    cmToggleVideoMode = 114,
};

}  // namespace editorapp
