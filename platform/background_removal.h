#pragma once

#include <filesystem>
#include <vector>

// Freeing a large file can take longer than writing its last megabytes, and nobody needs to wait for
// it: a replaced save is removed here, on a thread of its own, after the save is complete.

namespace vindral {

/// Removes the files in turn, later and on another thread, as `RemoveFile` does. It stops at the first
/// that can't be removed (it is in use), so that what follows it, such as the note that tells of it,
/// stays too. What is left when the program ends is removed before it ends.
void RemoveInBackground(std::vector<std::filesystem::path> files);

/// Returns when every removal asked for so far is done.
void FinishBackgroundRemovals();

}  // namespace vindral
