#pragma once
// zak's main program: modules in their order, declarations, defaults, and the run until
// the quit command.
namespace term {
class TerminalDevice;
}

namespace labelcore {

inline constexpr const char* helpFile = "zak-7-0.hlp";
inline constexpr const char* zakVersion = "7.0";

// Everything before the run: menu tree and status line, start-up text, help file, record
// defaults, the note pad's error reports.
void prepareZak();

// The modules wired to device (colour: whether it shows colours), prepareZak, then the
// application until it quits. Returns the exit code.
int runZak(term::TerminalDevice& device, bool colour = true);

}  // namespace labelcore
