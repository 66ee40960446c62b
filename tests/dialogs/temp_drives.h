#pragma once
// A temporary directory tree mapped as drives C: and D:, the process in C:'s root; everything
// is put back when it goes.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "host/drive_map.h"
#include "host/drive_state.h"

namespace dialogstest {

class TempDrives {
public:
    TempDrives() : savedCwd_(std::filesystem::current_path()) {
        char pattern[] = "/tmp/dialog_drivesXXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("no temporary directory");
        base = std::filesystem::canonical(pattern).string();
        std::filesystem::create_directories(base + "/c");
        std::filesystem::create_directories(base + "/d");
        std::filesystem::current_path(base + "/c");
        host::DriveMap map;
        map.setRoot('C', base + "/c");
        map.setRoot('D', base + "/d");
        host::useDriveMap(map);
    }
    ~TempDrives() {
        std::filesystem::current_path(savedCwd_);
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
        host::useDriveMap(host::DriveMap{});
    }
    TempDrives(const TempDrives&) = delete;
    TempDrives& operator=(const TempDrives&) = delete;

    // Paths below the base, '/' separated.
    void makeDir(const std::string& rel) const { std::filesystem::create_directories(base + "/" + rel); }
    void makeFile(const std::string& rel) const { std::ofstream(base + "/" + rel) << "x\n"; }

    std::string base;

private:
    std::filesystem::path savedCwd_;
};

}  // namespace dialogstest
