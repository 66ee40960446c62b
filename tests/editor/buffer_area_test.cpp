/*
 * Exercises a storage area that hands out resizable byte blocks within a fixed budget. A block is
 * identified by the address of the caller's pointer, and the area rewrites that pointer when the
 * block moves. The tests therefore read a and b afresh after a resize and keep an old value only
 * to compare addresses. They cover growth, shrinking, refused requests and release.
 */
#include "editor/buffer_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using editor::BufferArea;

namespace {

TEST(BufferArea, BlocksStartEmptyAndGrowWithinTheBudget) {
    BufferArea area(10000);
    uint8_t* a = nullptr;
    ASSERT_TRUE(area.allocate(&a));
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(area.sizeOf(&a), 0u);
    EXPECT_TRUE(area.resize(&a, 8000));
    // One byte over the budget is refused, and the block keeps its 8000 bytes.
    EXPECT_FALSE(area.resize(&a, 10001));
    EXPECT_EQ(area.sizeOf(&a), 8000u);
    EXPECT_EQ(area.used(), 8000u);
}

TEST(BufferArea, GrowingABlockMovesTheBlocksBehindItAndTheirHoldersFollow) {
    BufferArea area(1 << 20);
    uint8_t* a = nullptr;
    uint8_t* b = nullptr;
    ASSERT_TRUE(area.allocate(&a));
    ASSERT_TRUE(area.allocate(&b));
    ASSERT_TRUE(area.resize(&a, 100));
    ASSERT_TRUE(area.resize(&b, 5));
    std::copy_n("hello", 5, b);
    std::memset(a, 'x', 100);
    uint8_t* before = b;
    // past the first storage step, so the storage itself moves too
    ASSERT_TRUE(area.resize(&a, 200000));
    EXPECT_NE(b, before);
    EXPECT_EQ(std::memcmp(b, "hello", 5), 0);
    EXPECT_EQ(a[99], 'x');
    ASSERT_TRUE(area.resize(&a, 10));
    EXPECT_EQ(std::memcmp(b, "hello", 5), 0);
    // Blocks lie without gaps: shrinking the first to 10 bytes pulls the second down to directly
    // behind it.
    EXPECT_EQ(b, a + 10);
}

TEST(BufferArea, ALargeBlockGrownByALittleStaysWhereItIs) {
    // A large text just loaded and then typed into is not copied to new storage.
    BufferArea area(64 << 20);
    uint8_t* a = nullptr;
    ASSERT_TRUE(area.allocate(&a));
    ASSERT_TRUE(area.resize(&a, 8 << 20));
    a[(8 << 20) - 1] = 'z';
    uint8_t* const where = a;
    // 256 steps of 4096 bytes, from 8 MiB up to 9 MiB, none of which may move the block.
    for (size_t size = (8 << 20) + 4096; size <= (9 << 20); size += 4096) {
        ASSERT_TRUE(area.resize(&a, size));
        ASSERT_EQ(a, where) << "grown to " << size;
    }
    EXPECT_EQ(a[(8 << 20) - 1], 'z');
}

TEST(BufferArea, ARefusedGrowthChangesNothing) {
    BufferArea area(300);
    uint8_t* a = nullptr;
    uint8_t* b = nullptr;
    area.allocate(&a);
    area.allocate(&b);
    area.resize(&a, 100);
    area.resize(&b, 150);
    std::memset(b, 'y', 150);
    uint8_t* where = b;
    // Block b holds 150 of the 300 bytes, so a can have 150 at most; 151 would make 301.
    EXPECT_FALSE(area.resize(&a, 151));
    EXPECT_EQ(area.sizeOf(&a), 100u);
    EXPECT_EQ(b, where);
    EXPECT_EQ(b[149], 'y');
}

TEST(BufferArea, AReleasedBlockGivesItsRoomBack) {
    BufferArea area(100);
    uint8_t* a = nullptr;
    uint8_t* b = nullptr;
    area.allocate(&a);
    area.resize(&a, 100);
    EXPECT_FALSE(area.allocate(&b)) << "a full area has no room even for an empty block";
    EXPECT_EQ(b, nullptr);
    area.release(&a);
    // Release also sets the holder to null, so no stale address remains in it.
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(area.used(), 0u);
    EXPECT_TRUE(area.allocate(&b));
    EXPECT_TRUE(area.resize(&b, 100));
}

}  // namespace
