// manual_builder SOURCE OUTPUT: the manual's readable source into buch.txt for the printer.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "manual_layout.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: manual_builder SOURCE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::stringstream source;
    source << in.rdbuf();
    const manual::Manual m = manual::layoutManual(source.str());
    for (const manual::ManualError& e : m.errors) std::cerr << argv[1] << ":" << e.line << ": " << e.message << "\n";
    if (!m.errors.empty()) return 1;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!out.write(m.bytes.data(), static_cast<std::streamsize>(m.bytes.size())) || !out.flush()) {
        std::cerr << argv[2] << ": cannot be written\n";
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
