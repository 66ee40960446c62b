// The command line both build tools share: TOOL SOURCE OUTPUT, one readable source into one file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tooling {

struct ToolLineError {
    int line = 0;
    std::string message;
};

struct ToolOutput {
    std::string bytes;
    std::vector<ToolLineError> errors;  // empty: the bytes may be written
};

using SourceBuild = std::function<ToolOutput(const std::string& source)>;

// Reads SOURCE, builds it and writes OUTPUT; errors go to stderr as SOURCE:LINE: MESSAGE.
// Returns the exit status: 0 written, 1 unreadable, faulty or unwritable, 2 wrong arguments.
int runSourceTool(int argc, char** argv, const char* toolName, const SourceBuild& build);

}  // namespace tooling
