#pragma once
// Without libFuzzer: a fuzz target run on random inputs drawn mostly from the bytes its input
// is made of, so that real structures get built, and the rest from any byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzztest {

// Inputs of 1 to maxLength bytes; one byte in oneInAny is any byte, the others from the
// alphabet. Says how many the target survived.
inline void replayRandomInputs(const char* what, uint32_t seed, std::string_view alphabet, size_t maxLength,
                               unsigned oneInAny, int rounds) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> buf;
    for (int round = 0; round < rounds; ++round) {
        buf.resize(1 + rng() % maxLength);
        for (auto& b : buf)
            b = rng() % oneInAny ? static_cast<uint8_t>(alphabet[rng() % alphabet.size()])
                                 : static_cast<uint8_t>(rng());
        LLVMFuzzerTestOneInput(buf.data(), buf.size());
    }
    std::printf("%s survived %d random inputs\n", what, rounds);
}

}  // namespace fuzztest
