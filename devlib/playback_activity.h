#pragma once

#include <functional>

#include "platform/attributes.h"

namespace vindral {

/// Runs each time playback has played a frame, so that the program can keep the display awake while
/// the user only watches. It runs on the sound's thread with the library's locks held: it should
/// return at once, and must not call the library.
using ActivityListener = std::function<void()>;

/// Replaces the listener, until the unload. When it returns the old one is not running and will not
/// run again.
VINDRAL_EXPORT void SetPlaybackActivityListener(ActivityListener listener);

}  // namespace vindral
