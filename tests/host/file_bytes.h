#pragma once
// Whole files as bytes, for the tests that put a file in place and check what is on disk.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hosttest {

inline std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void put(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace hosttest
