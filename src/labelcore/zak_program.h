#pragma once
// zak's main program: declarations, defaults, and the run until the quit command.
namespace term {
class TerminalDevice;
}

namespace labelcore {

inline constexpr const char* helpFile = "zak-7-0.hlp";

// Everything before the run: menu tree and status line, help file, record defaults.
void prepareZak();

// prepareZak, then the application on device until it quits. Returns the exit code.
int runZak(term::TerminalDevice& device);

}  // namespace labelcore
