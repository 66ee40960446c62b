#pragma once
// Drives C: and D: in a temporary tree (see host/drive_fixture.h) with helpers for checking
// files byte for byte after a save.
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "host/drive_fixture.h"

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

// Root may write anywhere; permission checks need an ordinary user for a while.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : switched_(::geteuid() == 0) {
        if (switched_) switched_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~AsOrdinaryUser() {
        if (!switched_) return;
        if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool switched_;
};

}  // namespace editortest
