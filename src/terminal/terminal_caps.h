#pragma once
// What the environment says about the terminal: colours and the family of key sequences.
#include <functional>

#include "terminal/input_decoder.h"
#include "terminal/screen_encoder.h"

namespace term {

struct TerminalCaps {
    bool colour = true;  // false: monochrome palette wanted
    ColourMode colourMode = ColourMode::Ansi16;
    TerminalFamily family = TerminalFamily::Xterm;
    // Inside tmux or GNU screen, which may take an unknown query for something else.
    bool multiplexer = false;
    // What the screen encoder may send beyond plain cursor moves and characters.
    ScreenSequences sequences;
};

// Reads TERM, COLORTERM, NO_COLOR, TMUX and STY through the lookup (nullptr = not set).
TerminalCaps detectCaps(const std::function<const char*(const char*)>& getEnv);
// The same from the process environment.
TerminalCaps detectCaps();

}  // namespace term
