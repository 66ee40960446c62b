// Counting one byte value in runs of any length.
#include "text/byte_count.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The length goes along with the pointer, so a NUL inside the string is counted like other bytes
// and does not end the run.
size_t count(const std::string& bytes, uint8_t value) {
    return text::countByte(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), value);
}

TEST(ByteCount, CountsEveryHitAndNoLookalike) {
    struct Case {
        const char* name;
        std::string bytes;
        uint8_t value;
        size_t hits;
    };
    // 0x09 and 0x0b are the neighbours of '\n' (0x0a), and 0x8a differs from it in the high bit
    // only. In the lane case, 16 * 255 fills sixteen lanes, 16 * 3 goes three rounds past that,
    // and 5 bytes are left over: 4133 hits.
    const Case cases[] = {
        {"nothing", "", '\n', 0},
        {"one byte, a hit", "\n", '\n', 1},
        {"lookalikes only", std::string("\x0b\x8a\x09\xff") + '\0', '\n', 0},
        {"line ends among text", "ab\ncd\n\nef\n", '\n', 4},
        {"a hit as the sixteenth and the seventeenth byte", std::string(15, 'x') + "\n\n", '\n', 2},
        {"NUL bytes", std::string(40, '\0') + "a", '\0', 40},
        {"bytes with the high bit", std::string(33, '\xff') + "\x7f", 0xff, 33},
        // each lane counts up to 255 hits before they are added up
        {"every byte a hit past a lane's 255", std::string(16 * 255 + 16 * 3 + 5, '\r'), '\r', 16 * 255 + 16 * 3 + 5},
        {"every byte a hit, twice the rounds", std::string(2 * 16 * 255, '\n'), '\n', 2 * 16 * 255},
    };
    for (const Case& c : cases) EXPECT_EQ(count(c.bytes, c.value), c.hits) << c.name;
}

TEST(ByteCount, AHitIsCountedAtAnyOffset) {
    // 70 bytes are four blocks of sixteen and six more, so the hit visits each place in a block
    // and in the rest.
    for (size_t at = 0; at < 70; ++at) {
        std::string bytes(70, 'a');
        bytes[at] = '\n';
        EXPECT_EQ(count(bytes, '\n'), 1u) << "at " << at;
        // The text before the hit also tries each length from 0 to 69.
        EXPECT_EQ(count(bytes.substr(0, at), '\n'), 0u) << "before " << at;
    }
}

}  // namespace
