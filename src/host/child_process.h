#pragma once
// Starting a print program: its standard streams tied to descriptors of ours (or /dev/null),
// the signals we ignore for writing given back to it at their defaults.
#include <sys/types.h>

#include <string>
#include <vector>

namespace host {

struct ChildStreams {
    static constexpr int nowhere = -1;    // /dev/null
    static constexpr int inherited = -2;  // ours, as they are
    int input = nowhere;
    int output = nowhere;
    int errors = nowhere;
};

struct ChildOptions {
    bool searchPath = false;  // look the program up on PATH
    bool ownGroup = false;    // a process group of its own, so a whole pipeline can be ended
    // A program the user works in (the DOS shell): Ctrl-C and Ctrl-\ act on it again, and it
    // starts with no signal blocked.
    bool interactive = false;
};

// Starts program (a path, or a name looked up on PATH with searchPath) with argv, argv[0]
// included; 0 and child set, or the errno of the failure.
int startChild(pid_t& child, const std::string& program, const std::vector<std::string>& argv, ChildStreams streams,
               ChildOptions options = {});

}  // namespace host
