#pragma once

#include "editor/timeline/item.h"

// Where there is room for an item.

namespace vindral::timeline {

/// The stretches of the track that hold nothing, or only `ignored`. The last one is endless.
std::vector<FrameRange> Gaps(const EditList& list, Track track, Item ignored = {});

/// The gap that holds the frame; empty when an item lies there.
FrameRange GapAt(const EditList& list, Track track, int frame, Item ignored = {});

/// The start closest to the wanted one at which a range of that length fits on the track.
int NearestFreeStart(const EditList& list, Track track, FrameRange wanted, Item ignored = {});

/// The Main AV clip in front of which something dropped at `frame` goes, or the clip count for the
/// track's end. Never one in the middle of a group.
int NearestInsertionPoint(const EditList& list, int frame);

}  // namespace vindral::timeline
