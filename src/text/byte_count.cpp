#include "text/byte_count.h"

#include <algorithm>
#include <cstring>

namespace text {
namespace {

// Sixteen bytes compared at once; each lane counts its hits in one byte, so the lanes are
// added up before 255 rounds can overflow them.
using Lanes = uint8_t __attribute__((vector_size(16)));
constexpr size_t laneCount = sizeof(Lanes);
constexpr size_t roundsPerSum = 255;

size_t sumOfLanes(Lanes lanes) {
    size_t sum = 0;
    for (size_t k = 0; k < laneCount; ++k) sum += lanes[k];
    return sum;
}

}  // namespace

size_t countByte(const uint8_t* bytes, size_t n, uint8_t value) {
    const Lanes wanted = Lanes{} + value;
    size_t total = 0;
    size_t i = 0;
    while (n - i >= laneCount) {
        Lanes hits{};
        const size_t rounds = std::min((n - i) / laneCount, roundsPerSum);
        for (size_t r = 0; r < rounds; ++r, i += laneCount) {
            Lanes chunk;
            std::memcpy(&chunk, bytes + i, laneCount);
            // a lane that matches compares as all ones, that is minus one
            hits -= reinterpret_cast<Lanes>(chunk == wanted);
        }
        total += sumOfLanes(hits);
    }
    for (; i < n; ++i) total += bytes[i] == value ? 1 : 0;
    return total;
}

}  // namespace text
