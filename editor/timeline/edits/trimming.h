#pragma once

#include <algorithm>

#include "editor/engine/mlt_avi.h"
#include "editor/timeline/edits/outcome.h"

// Changes of an item's length. An edge moves by a `delta` of timeline frames, positive to the right.

namespace vindral::timeline {

/// How far an edge can move, both included. It can always stay.
struct EdgeLimits {
    int least = 0;
    int most = 0;

    int clamp(int delta) const { return std::clamp(delta, least, most); }
};

/// By the source, the neighbours, and the transitions or title effects that the item has to hold.
EdgeLimits LimitsOfEdge(const CMltAvi& engine, Item item, Edge edge);

/// Moves the edge of a clip, title or transition as far towards `delta` as it can. Linked sound follows.
Outcome MoveEdge(CMltAvi& engine, Item item, Edge edge, int delta);

/// With `keepLength` the clip shows more or less of its source instead of changing its length.
Outcome ChangeSpeed(CMltAvi& engine, ClipRef clip, int speed, bool keepLength);

}  // namespace vindral::timeline
