#pragma once

#include "dv/frame_range.h"

namespace vindral {

struct Transport;

/// The frames that a run of playback covers, and the one it starts at.
struct PlayRun {
    FrameRange range;
    int start = 0;
};

/// The engine's IN to OUT, or else the timeline (only its Main AV track with "Taikan", from a play
/// head on it). The run starts at the play head, or at the range's start when the head lies in front
/// of it, when it records, or when it loops from the range's last frame.
PlayRun PreparePlayback(const Transport& transport);

}  // namespace vindral
