/*
 * Reads files by host path, without any drive names, and checks the optional byte limit and the
 * line between an empty result and none.
 */
#include "host/host_file.h"

#include <gtest/gtest.h>

#include <string>

#include "host/drive_fixture.h"

namespace {

using HostFile = hosttest::DriveFixture;

TEST_F(HostFile, ReadsTheWholeFileOrAtMostTheBytesAskedFor) {
    // Past the size of one read, so that the reads are strung together.
    std::string bytes(70000, 'a');
    // A NUL at the front would end a C string at once, and 0xFF at the end equals EOF when taken
    // as a signed char. Both must come through as data.
    bytes[0] = '\0';
    bytes.back() = '\xFF';
    makeFile("c/gross.bin", bytes);
    const std::string path = hostFile("c/gross.bin");
    EXPECT_EQ(host::readHostFile(path), bytes);
    EXPECT_EQ(host::readHostFile(path, 66000), bytes.substr(0, 66000));
    // A limit of 0 still succeeds with an empty string; a limit past the end gives just what the
    // file holds.
    EXPECT_EQ(host::readHostFile(path, 0), std::string());
    EXPECT_EQ(host::readHostFile(path, 80000), bytes);
}

// An empty file is a success with no bytes, so callers must test for nullopt and not for an empty
// string.
TEST_F(HostFile, WhatCannotBeReadGivesNothing) {
    makeFile("c/leer.txt", "");
    EXPECT_EQ(host::readHostFile(hostFile("c/leer.txt")), std::string());
    EXPECT_EQ(host::readHostFile(hostFile("c/fehlt.txt")), std::nullopt);
    EXPECT_EQ(host::readHostFile(hostFile("c")), std::nullopt);  // a directory
}

}  // namespace
