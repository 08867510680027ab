#pragma once

#include <filesystem>

namespace vindral {

/// Tells the user that a frame could not be read or encoded, so that the work has ended.
void ShowFrameLost(int frame);

/// Tells the user that the material changes between 4:3 and 16:9 at this frame.
void ShowAspectChanged(int frame, const std::filesystem::path& target);

}  // namespace vindral
