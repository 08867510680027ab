#pragma once

#include <filesystem>
#include <span>
#include <vector>

// A capture into "x.avi" may also write "x.wav" and "x.000", and all three again for each further
// scene: "x_1.avi" and so on. Nobody can be asked while the tape runs, so that is done beforehand.

namespace vindral {

/// Which names a capture takes, apart from the AVI file's own and its numbered data files.
struct CaptureReach {
    bool companionWav = true;
    bool scenes = true;
};

/// The files that exist and that a capture into `avi` could replace, sorted.
std::vector<std::filesystem::path> FilesInTheWay(const std::filesystem::path& avi, CaptureReach reach);

/// The first "CaptureNNN.avi" in the folder that has nothing in its way, and is not one of `taken`.
std::filesystem::path FreeCaptureName(const std::filesystem::path& folder,
                                      std::span<const std::filesystem::path> taken = {});

/// The name with ".avi" added, unless it ends so.
std::filesystem::path WithAviEnding(const std::filesystem::path& name);

/// Asks the user, unless there are no files.
bool AgreesToReplace(std::span<const std::filesystem::path> files);

}  // namespace vindral
