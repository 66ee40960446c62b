#pragma once
// The kit's start-up sequence, run once before the framework starts.
#include <string>

#include "terminal/screen_buffer.h"

namespace kit {

inline constexpr const char* kHelpFileName = "SysHelp.Hlp";

// Attaches the screen, sets white on black, clears it, sets the full window, opens the help
// file of the current directory if there is one, saves the first screen and shows the
// cursor in the shape it had.
void startKit(term::ScreenBuffer& buffer);

// The help file, when start-up found and opened it (kept open for the whole run).
bool helpFileOpen();
std::string helpFilePath();

// Everything back to the state before start-up: kitError, colours, window, cursor, screen
// stack, beep, caption colours, help file. Hooks and the attached screen stay.
void resetKit();

}  // namespace kit
