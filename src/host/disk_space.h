#pragma once
// Size and free space of a drive in bytes.
#include <cstdint>

namespace host {

// drive: 0 = the current drive, 1 = A: ... 26 = Z:. -1 when the drive is not mapped, its
// directory cannot be asked, or the number is out of range.
int64_t driveSize(int drive);
int64_t driveFree(int drive);

}  // namespace host
