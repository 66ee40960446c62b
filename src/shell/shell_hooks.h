#pragma once
// Procedures the application calls on every idle pass, mouse action and key, with the
// values they may read: the run's ShellState holds them (idleHook, mouseHook, keyHook,
// lastKeyCode, lastMouseAction, lastMouseX, lastMouseY).
#include "shell/shell_state.h"

namespace shell {

void resetHooks();

}  // namespace shell
