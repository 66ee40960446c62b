/*
 * Shared set-up for tests that need real directories behind drive letters. SetUp builds the tree,
 * moves the process into it and hands the map to the host code; TearDown undoes this in an order
 * that lets the tree be removed. The working directory, the environment and the installed drive
 * map belong to the whole process, so tests using these helpers must not run in parallel threads.
 */
#pragma once
// A temporary tree with two mapped drives, C: and D:, the process inside C:'s root.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "host/drive_map.h"
#include "host/drive_state.h"
#include "host/file_bytes.h"

namespace hosttest {

namespace fs = std::filesystem;

// Sets (or unsets, with nullopt) an environment variable and puts it back afterwards.
class ScopedEnv {
public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. The
    // name is kept as a pointer and must outlive the object, as a literal does.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would put the old value back a second time, at the wrong moment.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DriveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedCwd_ = fs::current_path();
        char pattern[] = "/tmp/host_drivesXXXXXX";
        // mkdtemp writes the chosen name into pattern, hence a writable array.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // Resolved, so that comparisons with fs::current_path() hold even where /tmp is a symbolic
        // link.
        base = fs::canonical(pattern).string();
        fs::create_directories(base + "/c");
        fs::create_directories(base + "/d");
        fs::current_path(base + "/c");
        map.setRoot('C', base + "/c");
        map.setRoot('D', base + "/d");
        // Comes after the change of directory, because installing a map picks the current drive
        // from where the process stands.
        host::useDriveMap(map);
    }
    // Leaves the tree before deleting it. The error codes are ignored so that a failed clean-up
    // does not throw.
    void TearDown() override {
        fs::current_path(savedCwd_);
        std::error_code ignored;
        fs::permissions(base, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(base, ignored);
        host::useDriveMap(host::DriveMap{});
    }

    // Paths below the temporary base, with '/' separators.
    void makeDir(const std::string& rel) { fs::create_directories(base + "/" + rel); }
    void makeFile(const std::string& rel, const std::string& bytes = {}) { put(hostFile(rel), bytes); }
    std::string hostFile(const std::string& rel) const { return base + "/" + rel; }
    std::string contentsOf(const std::string& rel) const { return contents(hostFile(rel)); }

    std::string base;
    host::DriveMap map;

private:
    fs::path savedCwd_;
};

}  // namespace hosttest
