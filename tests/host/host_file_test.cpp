/*
 * Checks reading of host files in two ways: into a returned string with an optional limit, and
 * into memory the caller provides. In the first, an absent value means failure while an empty
 * string is a successful read of nothing.
 */
#include "host/host_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/drive_fixture.h"

namespace {

using HostFile = hosttest::DriveFixture;

TEST_F(HostFile, ReadsTheWholeFileOrAtMostTheBytesAskedFor) {
    // Past the size of one read, so that the reads are strung together.
    std::string bytes(70000, 'a');
    bytes[0] = '\0';
    bytes.back() = '\xFF';
    makeFile("c/gross.bin", bytes);
    const std::string path = hostFile("c/gross.bin");
    EXPECT_EQ(host::readHostFile(path), bytes);
    EXPECT_EQ(host::readHostFile(path, 66000), bytes.substr(0, 66000));
    // A limit of 0 still succeeds, so the result is an empty string and not nullopt.
    EXPECT_EQ(host::readHostFile(path, 0), std::string());
    EXPECT_EQ(host::readHostFile(path, 80000), bytes);
}

TEST_F(HostFile, WhatCannotBeReadGivesNothing) {
    makeFile("c/leer.txt", "");
    EXPECT_EQ(host::readHostFile(hostFile("c/leer.txt")), std::string());
    EXPECT_EQ(host::readHostFile(hostFile("c/fehlt.txt")), std::nullopt);
    EXPECT_EQ(host::readHostFile(hostFile("c")), std::nullopt);  // a directory
}

TEST_F(HostFile, AFullReadFillsFreshMemoryUpToTheEndOfTheFile) {
    // Large enough for the pages to be made at once, and from a start inside a page.
    std::string bytes(3 * 1024 * 1024 + 17, '\0');
    // The i / 4096 term shifts the pattern by one per 4096 bytes: index 0 holds 0 and index 4096
    // holds 1. Without it these blocks would be equal, and one read to the wrong place would go
    // unnoticed.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
    makeFile("c/gross.bin", bytes);
    struct Case {
        const char* what;
        size_t offset;  // into the fresh memory
        size_t asked;
        size_t got;
    };
    const Case cases[] = {
        {"exactly the file", 0, bytes.size(), bytes.size()},
        {"from inside a page", 5, bytes.size(), bytes.size()},
        {"less than the file", 3, 2 * 1024 * 1024, 2 * 1024 * 1024},
        {"more than the file", 1, bytes.size() + 5000, bytes.size()},
        {"a few bytes", 9, 10, 10},
    };
    for (const Case& c : cases) {
        host::ReadFile file;
        ASSERT_TRUE(file.open(hostFile("c/gross.bin"))) << c.what;
        // A plain new char[] leaves the memory unwritten, which std::make_unique would have
        // zeroed.
        const std::unique_ptr<char[]> memory(new char[c.offset + c.asked]);
        EXPECT_EQ(file.readFully(memory.get() + c.offset, c.asked), static_cast<long>(c.got)) << c.what;
        // Comparing inside EXPECT_TRUE keeps megabytes of bytes out of a failure message.
        EXPECT_TRUE(std::string(memory.get() + c.offset, c.got) == bytes.substr(0, c.got)) << c.what;
    }
}

}  // namespace
