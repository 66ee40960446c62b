#pragma once
// The kit, tones and child processes wired to the running application, whose terminal is the
// one the program runs in.
namespace shell {

// How a child process's banner stands before the interpreter's prompt.
enum class Banner {
    ownLine,       // a line of its own
    beforePrompt,  // no line break: the prompt follows on the same line
};

// The kit's start-up sequence on a screen of its own, its colour flag; the kit's refresh,
// tones and keys go to the running application (ui::Application::current(): its terminal,
// its waitInput); a child process has it hand its terminal over and take it back.
void startPlatform(bool colour, Banner banner = Banner::ownLine);
// Unhooks everything startPlatform wired.
void stopPlatform();

}  // namespace shell
