#pragma once
// Tones and waits. A terminal has no speaker: the bell hook sounds what it can (the terminal
// plugs in its bell), then the tone's length is waited out on the program's clock.
#include <functional>

namespace host {

using BellHook = std::function<void(int hz, int ms)>;

// nullptr/empty = no sound at all (the default until a terminal is there).
void setBellHook(BellHook hook);
void tone(int hz, int ms);
void delayMs(int ms);

}  // namespace host
