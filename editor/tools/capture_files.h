#pragma once

#include <filesystem>
#include <span>
#include <vector>

// Nobody can be asked while the tape runs, so a capture that would replace files asks beforehand.
// Which files those are is the capture's own rule (`FilesACaptureReplaces`).

namespace vindral {

/// Which names a capture takes, apart from the AVI file's own and its numbered data files.
struct CaptureReach {
    bool companionWav = true;
};

/// The files that exist and that a capture into `avi` replaces.
std::vector<std::filesystem::path> FilesInTheWay(const std::filesystem::path& avi, CaptureReach reach);

/// The first "CaptureNNN.avi" in the folder that has nothing in its way, and is not one of `taken`.
std::filesystem::path FreeCaptureName(const std::filesystem::path& folder,
                                      std::span<const std::filesystem::path> taken = {});

/// The name with ".avi" added, unless it ends so.
std::filesystem::path WithAviEnding(const std::filesystem::path& name);

/// Asks the user, unless there are no files.
bool AgreesToReplace(std::span<const std::filesystem::path> files);

}  // namespace vindral
