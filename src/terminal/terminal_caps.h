#pragma once
// What the environment says about the terminal: colours and the family of key sequences.
#include <functional>
#include <span>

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
    // The environment cannot tell (an xterm type, no TMUX or STY: ssh from a tmux pane, a
    // program started with a clean environment): the terminal is asked who it is.
    bool askIdentity = false;
};

// Reads TERM, COLORTERM, NO_COLOR, TMUX and STY through the lookup (nullptr = not set).
TerminalCaps detectCaps(const std::function<const char*(const char*)>& getEnv);
// The same from the process environment.
TerminalCaps detectCaps();
// The caps once the terminal has named itself in its secondary device attributes (the
// parameters of CSI > type ; version ; ... c): tmux (type 84) repeats only ASCII, GNU screen
// (83) repeats nothing; both are multiplexers. Any other answer leaves the caps as they are.
TerminalCaps withSecondaryAttributes(TerminalCaps caps, std::span<const int> params);

}  // namespace term
