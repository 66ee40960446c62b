#pragma once
// Drives C: and D: in a temporary tree (see host/drive_fixture.h) with helpers for checking
// files byte for byte after a save.
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "host/drive_fixture.h"
#include "host/ordinary_user.h"

namespace editortest {

namespace fs = std::filesystem;

class FileFixture : public hosttest::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        // Reachable for the unprivileged user that the permission tests switch to.
        fs::permissions(base, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
    }

    std::set<std::string> entriesIn(const std::string& rel) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(hostFile(rel))) names.insert(entry.path().filename().string());
        return names;
    }
    unsigned modeOf(const std::string& rel) const {
        struct stat st {};
        ::stat(hostFile(rel).c_str(), &st);
        return st.st_mode & 07777;
    }
};

using hosttest::AsOrdinaryUser;

}  // namespace editortest
