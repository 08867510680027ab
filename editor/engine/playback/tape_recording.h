#pragma once

#include "dv/frame_range.h"

// The deck's part in playing the timeline onto tape.

namespace vindral {

/// Starts an output that is begun and has its first frames, and has the deck record just the range.
bool StartRecording(FrameRange range, int beginTimecode);

/// For when the last frame is showing: the deck ends by its own count. False when it does not.
bool WaitForRecordingToEnd();

/// Breaks a recording off, and stops the deck. Does nothing while none is armed or running.
void StopRecording();

}  // namespace vindral
