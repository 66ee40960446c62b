#pragma once
// What the system says about its memory, where /proc does not.
#include <cstdint>
#include <optional>

namespace host {

// Free physical memory in bytes; nullopt when the system does not say.
std::optional<std::uint64_t> freePhysicalMemory();

}  // namespace host
