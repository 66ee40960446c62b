#pragma once
// Command numbers of the framework. Programs number their own commands from 100 up.
#include <cstdint>

namespace ui {

enum StandardCommand : uint16_t {
    cmValid = 0,
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmDefault = 14,

    // The file dialog's further buttons and the change-directory dialog's.
    cmFileOpen = 15,
    cmFileReplace = 16,
    cmFileClear = 17,
    cmChangeDir = 18,
    cmRevert = 19,

    // Desktop arrangement.
    cmTile = 25,
    cmCascade = 26,

    // A terminal paste, whole, for a view that takes it so (View::pasteTaking); info: the
    // text (UTF-8, '\n' for each line end).
    cmPasteText = 27,

    // Broadcasts (their info is the view concerned).
    cmReceivedFocus = 50,
    cmReleasedFocus = 51,
    cmCommandSetChanged = 52,
    cmScrollBarChanged = 53,
    cmScrollBarClicked = 54,
    cmSelectWindowNum = 55,  // info: the window number
    cmListItemSelected = 56,
    cmRecordHistory = 60,
    cmGrabDefault = 61,     // a button takes the default role while it has the focus
    cmReleaseDefault = 62,  // ... and gives it back
    cmFileFocused = 63,     // a file dialog's list focused another entry
    cmDirFocused = 64,      // a change-directory tree focused another entry
};

}  // namespace ui
