#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "dv/standard.h"

namespace vindral {

inline constexpr const char* kTempFolderName = "Vindral_Temp";

/// The temporary folders that the user chose, in order; none at first. Any thread may ask.
std::vector<std::filesystem::path> TempFolders();
void SetTempFolders(std::vector<std::filesystem::path> folders);
/// The folder in the cache that serves when none of those has room.
std::filesystem::path DefaultTempFolder();

/// An unused "Vindral….tmp" name in a folder with room for `frames` frames, whose ".dvf" twin is
/// unused too. The caller makes the file. Nothing, after a message, when no folder has room.
std::optional<std::filesystem::path> AllocTempFile(Standard standard, std::int64_t frames);

/// Deletes the "Vindral*.<extension>" files that are not in use, in one temporary folder or in all;
/// the second also the files that a save which died left beside its target.
void DeleteTempFilesIn(const std::filesystem::path& folder, std::string_view extension);
void DeleteOldTempFiles(std::string_view extension);

/// Makes the folder, for this user only, unless it is there.
void EnsureFolder(const std::filesystem::path& folder);

/// Whether a capture may go on into `file`: its drive has room for about a quarter of a minute.
bool HasRoomForNextSceneFile(Standard standard, const std::filesystem::path& file);

}  // namespace vindral
