/*
 * Reads the whole source in binary, hands it to the tool's build function and writes the result.
 * All errors are printed before the output is opened, so a faulty source leaves an existing output
 * file untouched.
 */
#include "source_tool.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tooling {

int runSourceTool(int argc, char** argv, const char* toolName, const SourceBuild& build) {
    if (argc != 3) {
        std::cerr << "usage: " << toolName << " SOURCE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::stringstream source;
    source << in.rdbuf();
    const ToolOutput built = build(source.str());
    for (const ToolLineError& e : built.errors) std::cerr << argv[1] << ":" << e.line << ": " << e.message << "\n";
    if (!built.errors.empty()) return 1;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    // The flush brings out errors that buffering would otherwise hide until the stream is closed,
    // after the exit status was chosen.
    if (!out.write(built.bytes.data(), static_cast<std::streamsize>(built.bytes.size())) || !out.flush()) {
        std::cerr << argv[2] << ": cannot be written\n";
        // no half-written file is left for the next build step to pick up
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}

}  // namespace tooling
