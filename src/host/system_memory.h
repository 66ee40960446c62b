#pragma once
// The memory the system reports available.
#include <cstdint>
#include <optional>

namespace host {

// MemAvailable of /proc/meminfo, else the free physical pages, in bytes; nullopt when the
// system does not say.
std::optional<std::uint64_t> availableMemory();

}  // namespace host
