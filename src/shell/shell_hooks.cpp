/*
 * Fetches the shell state from the program state and points its three hooks at doNothing, keeping
 * them callable.
 */
#include "shell/shell_hooks.h"

#include "host/program_state.h"
#include "shell/shell_state.h"

namespace shell {

void doNothing() {}

ShellState& shellState() { return host::programState().part<ShellState>(); }

void resetHooks() {
    ShellState& s = shellState();
    s.idleHook = doNothing;
    s.mouseHook = doNothing;
    s.keyHook = doNothing;
}

}  // namespace shell
