#pragma once
// What the shell keeps for a program run: the hooks the application calls with the values
// they read, the colour set, the command registry, the declarations' counter and start-up
// text, and the help file found.
#include <cstdint>
#include <string>

#include "shell/command_registry.h"

namespace shell {

using Hook = Procedure;

void doNothing();

struct ShellState {
    Hook idleHook = doNothing;
    Hook mouseHook = doNothing;
    Hook keyHook = doNothing;
    uint16_t lastKeyCode = 0;
    // Buttons of a press; buttons + 2 of a release; 6 a move with a button held; 7 auto-repeat.
    uint8_t lastMouseAction = 0;
    uint8_t lastMouseX = 0;
    uint8_t lastMouseY = 0;
    uint8_t paletteIndex = 0;  // 0 Blau, 1 Gruen, 2 Extra, 3 Monochrom, 4 Laptop
    CommandRegistry commandRegistry;
    uint16_t declarationCount = 0;
    std::string startupInfoText;  // at most 255 characters; empty = no start-up box
    std::string helpFileName;     // empty = found in neither place
};

// The current run's.
ShellState& shellState();

}  // namespace shell
