#include "platform/memory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace vindral {
namespace {

constexpr std::string_view kAvailableField = "MemAvailable:";
constexpr std::string_view kKibibytes = "kB";
constexpr std::uint64_t kBytesPerKibibyte = 1024;

std::string_view WithoutLeadingBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text;
}

/// "  123 kB" as bytes.
std::optional<std::uint64_t> KibibytesIn(std::string_view field) {
    field = WithoutLeadingBlanks(field);
    std::uint64_t kibibytes = 0;
    const auto [rest, error] = std::from_chars(field.data(), field.data() + field.size(), kibibytes);
    const std::string_view unit = WithoutLeadingBlanks(field.substr(std::size_t(rest - field.data())));
    if (error != std::errc() || unit != kKibibytes ||
        kibibytes > std::numeric_limits<std::uint64_t>::max() / kBytesPerKibibyte)
        return std::nullopt;
    return kibibytes * kBytesPerKibibyte;
}

}  // namespace

std::optional<std::uint64_t> AvailableMemory() {
    std::ifstream file("/proc/meminfo");
    if (!file) return std::nullopt;
    const std::string report{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return AvailableMemoryIn(report);
}

std::optional<std::uint64_t> AvailableMemoryIn(std::string_view report) {
    while (!report.empty()) {
        const std::size_t end = std::min(report.find('\n'), report.size());
        const std::string_view line = report.substr(0, end);
        report.remove_prefix(std::min(end + 1, report.size()));
        if (line.starts_with(kAvailableField)) return KibibytesIn(line.substr(kAvailableField.size()));
    }
    return std::nullopt;
}

}  // namespace vindral
