#pragma once
// The kit, tones and child processes wired to the terminal the program runs in.
namespace term {
class TerminalDevice;
}

namespace shell {

// The kit's start-up sequence on a screen shown on device, its colour flag, refresh to
// device, keys from the running application's input (ui::Application::waitInput); tones to
// the terminal bell; child processes hand device back.
void startPlatform(term::TerminalDevice& device, bool colour);
// Unhooks everything startPlatform wired to the device.
void stopPlatform();

}  // namespace shell
