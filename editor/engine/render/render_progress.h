#pragma once

#include <functional>

namespace vindral {

/// Hears, on the thread that asked for the work, how many frames are done. False cancels the work.
using RenderProgress = std::function<bool(int done, int total)>;

}  // namespace vindral
