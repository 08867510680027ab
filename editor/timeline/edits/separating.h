#pragma once

#include "editor/engine/mlt_avi.h"
#include "editor/timeline/edits/outcome.h"

namespace vindral::timeline {

/// Cuts the clip in two in front of `frame`, together with the clips linked to it. What is seen and
/// heard stays the same. Gives the second half.
///
///     |   video   |   ->   | video | video |
///     |   sound   |        | sound | sound |
Outcome Separate(CMltAvi& engine, ClipRef clip, int frame);

}  // namespace vindral::timeline
