#pragma once
// mur's run: the start-up steps it shares with zak, the application, the files named on the
// command line, the event loop until the quit command.
#include <string>
#include <vector>

namespace term {
class TerminalDevice;
}

namespace editorapp {

inline constexpr const char* murVersion = "2.0";

// Each file opens in its own window after the version box; a name that does not exist
// opens an empty window of that name.
int runMur(term::TerminalDevice& device, bool colour, const std::vector<std::string>& files);

}  // namespace editorapp
