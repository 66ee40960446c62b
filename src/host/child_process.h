#pragma once
// Starting a print program: its standard streams tied to descriptors of ours (or /dev/null),
// the signals we ignore for writing given back to it at their defaults.
#include <sys/types.h>

#include <string>
#include <vector>

namespace host {

struct ChildStreams {
    static constexpr int nowhere = -1;  // /dev/null
    int input = nowhere;
    int output = nowhere;
    int errors = nowhere;
};

struct ChildOptions {
    bool searchPath = false;  // look the program up on PATH
    bool ownGroup = false;    // a process group of its own, so a whole pipeline can be ended
};

// Starts program (a path, or a name looked up on PATH with searchPath) with argv, argv[0]
// included; 0 and child set, or the errno of the failure.
int startChild(pid_t& child, const std::string& program, const std::vector<std::string>& argv, ChildStreams streams,
               ChildOptions options = {});

}  // namespace host
