// help_compiler SOURCE OUTPUT: the readable help source into zak's help file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "help_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: help_compiler SOURCE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::stringstream source;
    source << in.rdbuf();
    const helpc::CompiledHelp help = helpc::compileHelpSource(source.str());
    for (const helpc::SourceError& e : help.errors) std::cerr << argv[1] << ":" << e.line << ": " << e.message << "\n";
    if (!help.errors.empty()) return 1;
    const std::string bytes = helpc::writeHelpFile(help.topics);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
        std::cerr << argv[2] << ": cannot be written\n";
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
