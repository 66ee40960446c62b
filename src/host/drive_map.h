#pragma once
// Which host directory stands for which drive letter.
#include <array>
#include <optional>
#include <string>

namespace host {

class DriveMap {
public:
    // ZAK_DRIVE_A ... ZAK_DRIVE_Z; C: falls back to $HOME when ZAK_DRIVE_C is not set.
    static DriveMap fromEnvironment();

    // An empty directory unmaps the drive. Existing directories are stored fully resolved so
    // that the process's own directory can be matched against them.
    void setRoot(char letter, const std::string& hostDirectory);
    std::optional<std::string> root(char letter) const;
    bool isMapped(char letter) const;

    // The drive whose root holds the absolute host path; the longest root wins when roots nest.
    std::optional<char> driveOf(const std::string& absoluteHostPath) const;

private:
    std::array<std::string, 26> roots_{};
};

}  // namespace host
