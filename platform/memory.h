#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vindral {

/// The bytes of memory that a program could take now without pushing others out to swap: what is
/// free and the file cache that the system can drop, as the kernel reckons them. None when it
/// can't be told.
std::optional<std::uint64_t> AvailableMemory();

/// The same, read from the text of the kernel's memory report ("MemAvailable:  123 kB").
std::optional<std::uint64_t> AvailableMemoryIn(std::string_view report);

}  // namespace vindral
