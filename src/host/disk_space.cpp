/*
 * Answers size and free-space questions by turning a drive number into its mapped host directory
 * and asking statvfs about the file system holding it, so drives on one file system report the
 * same figures.
 */
#include "host/disk_space.h"

#include <sys/statvfs.h>

#include <optional>

#include "host/drive_state.h"

namespace host {
namespace {

std::optional<struct statvfs> askDrive(int drive) {
    if (drive < 0 || drive > 26) return std::nullopt;
    // Drive 3 becomes 'A' + 2, which is 'C'.
    char letter = drive == 0 ? currentDrive() : static_cast<char>('A' + drive - 1);
    auto root = driveMap().root(letter);
    if (!root) return std::nullopt;
    struct statvfs info {};
    if (::statvfs(root->c_str(), &info) != 0) return std::nullopt;
    return info;
}

}  // namespace

int64_t driveSize(int drive) {
    auto info = askDrive(drive);
    // Blocks are counted in units of f_frsize; both factors are widened first so that the product
    // is computed in 64 bits.
    return info ? static_cast<int64_t>(info->f_blocks) * static_cast<int64_t>(info->f_frsize) : -1;
}

int64_t driveFree(int drive) {
    // What an ordinary user may still write, not the blocks kept for the superuser.
    auto info = askDrive(drive);
    return info ? static_cast<int64_t>(info->f_bavail) * static_cast<int64_t>(info->f_frsize) : -1;
}

}  // namespace host
