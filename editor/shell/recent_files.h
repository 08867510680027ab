#pragma once

#include <filesystem>
#include <vector>

// The projects that were last opened or saved, kept in the profile.

namespace vindral {

inline constexpr int kMostRecentFiles = 8;

/// The latest comes first.
std::vector<std::filesystem::path> RecentFiles();
void AddRecentFile(const std::filesystem::path& file);
void RemoveRecentFile(const std::filesystem::path& file);

}  // namespace vindral
