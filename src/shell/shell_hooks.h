#pragma once
// Procedures the application calls on every idle pass, mouse action and key, with the
// values they may read.
#include <cstdint>

#include "shell/command_registry.h"

namespace shell {

using Hook = Procedure;

void doNothing();

extern Hook idleHook;
extern Hook mouseHook;
extern Hook keyHook;

extern uint16_t lastKeyCode;
// Buttons of a press; buttons + 2 of a release; 6 a move with a button held; 7 auto-repeat.
extern uint8_t lastMouseAction;
extern uint8_t lastMouseX;
extern uint8_t lastMouseY;

void resetHooks();

}  // namespace shell
