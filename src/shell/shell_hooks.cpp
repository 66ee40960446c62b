/*
 * Starts and resets the hooks with an empty procedure, so they can be called untested; last-input
 * values survive a reset.
 */
#include "shell/shell_hooks.h"

namespace shell {

void doNothing() {}

Hook idleHook = doNothing;
Hook mouseHook = doNothing;
Hook keyHook = doNothing;

uint16_t lastKeyCode = 0;
uint8_t lastMouseAction = 0;
uint8_t lastMouseX = 0;
uint8_t lastMouseY = 0;

void resetHooks() {
    idleHook = doNothing;
    mouseHook = doNothing;
    keyHook = doNothing;
}

}  // namespace shell
