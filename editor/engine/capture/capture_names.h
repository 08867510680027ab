#pragma once

#include <filesystem>
#include <vector>

// Which names a capture into "x.avi" writes, as one rule for the capture and for those who ask the
// user beforehand, since nobody can be asked while the tape runs. It replaces "x.avi", "x.wav" when
// it writes a companion WAV file, and the data files "x.000", "x.001", ... that an earlier capture of
// the name left. A further scene never replaces anything: it takes the first of "x_1.avi",
// "x_2.avi", ... that has none of these.

namespace vindral {

/// The files that exist and that a capture into `avi` replaces, in order.
std::vector<std::filesystem::path> FilesACaptureReplaces(const std::filesystem::path& avi, bool companionWav);

/// Whether a capture into `avi`, with whatever it may write beside it, replaces nothing.
bool IsFreeForCapture(const std::filesystem::path& avi);

/// The name of the file for a further scene of a capture into `first`, from `number` on.
std::filesystem::path SceneFileName(const std::filesystem::path& first, int number);

}  // namespace vindral
