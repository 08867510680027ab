#include "platform/memory.h"

#include <gtest/gtest.h>

namespace vindral {
namespace {

// After footage has been read, the file cache holds most of the memory, and it is dropped when
// memory is asked for: it counts as available, not as used.
TEST(AvailableMemory, CountsTheFileCacheThatCanBeDropped) {
    constexpr std::string_view kBusyCache =
        "MemTotal:       16303868 kB\n"
        "MemFree:          412096 kB\n"
        "MemAvailable:   14871024 kB\n"
        "Buffers:          120484 kB\n"
        "Cached:         14122340 kB\n";
    EXPECT_EQ(AvailableMemoryIn(kBusyCache), std::uint64_t{14871024} * 1024);
    EXPECT_EQ(AvailableMemoryIn("MemAvailable: 7 kB"), 7 * 1024);

    for (const std::string_view unreadable :
         {"", "MemTotal: 16303868 kB\nMemFree: 412096 kB\n", "MemAvailable: many kB\n",
          "MemAvailable: 12 MB\n", "MemAvailable: 18446744073709551615 kB\n", "MemAvailable:\n"}) {
        EXPECT_EQ(AvailableMemoryIn(unreadable), std::nullopt) << unreadable;
    }
    EXPECT_GT(AvailableMemory().value_or(0), 0);
}

}  // namespace
}  // namespace vindral
