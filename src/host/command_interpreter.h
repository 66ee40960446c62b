#pragma once
// Running the command interpreter as a child process, with the terminal handed back to it.
#include <functional>
#include <string>
#include <vector>

namespace host {

struct ChildProcessHooks {
    std::function<void()> suspend;  // give the terminal back (cooked mode, normal screen)
    std::function<void()> resume;   // take it again and redraw
    // Shows a line to the user while the terminal is handed back; CP437 text. Without a hook
    // the bytes go to standard output as they are.
    std::function<void(const std::string&)> writeText;
};

void setChildProcessHooks(ChildProcessHooks hooks);

// COMSPEC if set and not empty, else SHELL, else /bin/sh.
std::string commandInterpreter();

// The argument vector: the interpreter alone for an empty command, else "-c" and the command;
// a leading "/C " (any case) is the DOS way of saying the same and is dropped.
std::vector<std::string> interpreterArguments(const std::string& command);

// Suspends, shows the banner (if any), runs the interpreter and waits, resumes. Interrupt and
// quit signals are ignored by us meanwhile, so Ctrl-C reaches only the child. Returns the
// child's exit status (128 + signal number when a signal ended it) or -1 when it could not be
// started; the terminal is taken back in every case.
int runCommandInterpreter(const std::string& command = {}, const std::string& banner = {});

}  // namespace host
