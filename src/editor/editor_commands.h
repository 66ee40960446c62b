#pragma once
// The command numbers an editor handles, the requests it sends its host and the option bits.
#include <cstdint>

namespace editor {

enum EditorCommand : uint16_t {
    cmClipCut = 20,
    cmClipCopy = 21,
    cmClipPaste = 22,
    cmUndoEdit = 23,
    cmClearSelection = 24,

    cmSaveFile = 80,
    cmSaveFileAs = 81,
    cmFindText = 82,
    cmReplaceText = 83,
    cmRepeatSearch = 84,

    cmMoveCharLeft = 500,
    cmMoveCharRight = 501,
    cmMoveWordLeft = 502,
    cmMoveWordRight = 503,
    cmMoveLineStart = 504,
    cmMoveLineEnd = 505,
    cmMoveLineUp = 506,
    cmMoveLineDown = 507,
    cmMovePageUp = 508,
    cmMovePageDown = 509,
    cmMoveTextStart = 510,
    cmMoveTextEnd = 511,
    cmBreakLine = 512,
    cmDeleteBack = 513,
    cmDeleteForward = 514,
    cmDeleteWordForward = 515,
    cmDeleteToLineStart = 516,
    cmDeleteToLineEnd = 517,
    cmDeleteWholeLine = 518,
    cmToggleInsert = 519,
    cmBeginSelection = 520,
    cmHideSelection = 521,
    cmToggleAutoIndent = 522,
    cmTitleChanged = 523,
    cmInsertDate = 524,
    cmInsertWeekday = 525,
};

enum EditorRequest : uint16_t {
    reqOutOfMemory = 0,
    reqReadError = 1,
    reqWriteError = 2,
    reqCreateError = 3,
    reqSaveModified = 4,
    reqSaveUntitled = 5,
    reqSaveAs = 6,
    reqAskFind = 7,
    reqSearchFailed = 8,
    reqAskReplace = 9,
    reqReplacePrompt = 10,
    // beyond the Parts: the file changed on disk since it was loaded or saved (yes saves over
    // it), and a recovery file newer than the file that is being opened
    reqChangedOnDisk = 11,
    reqNewerRecovery = 12,
    // and: a file larger than memory allows (argument: its name and size), and a paste into
    // DOS text holding a character CP437 lacks (nothing was inserted)
    reqFileTooLarge = 13,
    reqCharacterMissing = 14,
};

enum EditorOption : uint16_t {
    optCaseSensitive = 0x0001,
    optWholeWords = 0x0002,
    optPromptReplace = 0x0004,
    optReplaceAll = 0x0008,
    optDoReplace = 0x0010,
    optBackupFiles = 0x0100,
};

// The largest DOS text an editor holds.
inline constexpr uint32_t maxTextLength = 0xFFF0;
// Columns an editor can show and scroll to.
inline constexpr int maxLineWidth = 256;

}  // namespace editor
