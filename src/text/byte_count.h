#pragma once
// Counting one byte value in a long run of bytes (line ends in a text of any size).
#include <cstddef>
#include <cstdint>

namespace text {

size_t countByte(const uint8_t* bytes, size_t n, uint8_t value);

}  // namespace text
