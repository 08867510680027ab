#pragma once

#include "editor/engine/mlt_avi.h"
#include "editor/timeline/edits/outcome.h"

// A video clip's sound on Ex Audio.

namespace vindral::timeline {

enum class SoundSplit {
    Stereo,    ///< One clip.
    Channels,  ///< One for each channel, on an even track and the next.
};

/// Whether it is a video clip with sound of its own that has not been split off.
bool CanSplitSound(const EditList& list, ClipRef clip);

/// Moves the sound, with its levels and filters, to linked clips on the first tracks with room, and
/// silences the video clip.
Outcome SplitSound(CMltAvi& engine, ClipRef video, SoundSplit split);

bool IsLinked(const EditList& list, ClipRef clip);
/// For a sound, whether it is; for a video clip, whether any of its sound is. Sound is in sync
/// when its frames lie under those of its video clip and its ends are less than a minute from theirs.
bool IsOutOfSync(const CMltAvi& engine, ClipRef clip);

/// Ends all links between the video clip and its sound, given any of them.
Outcome Unlink(CMltAvi& engine, ClipRef clip);
/// Slips the sound back into sync or, where its source is too short for that, moves it.
Outcome Resync(CMltAvi& engine, ClipRef clip);

}  // namespace vindral::timeline
