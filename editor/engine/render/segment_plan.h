#pragma once

#include <vector>

#include "dv/frame_range.h"

namespace vindral {

struct EditModel;

/// The stretches of the timeline that are worth rendering ahead, in order.
///
/// The timeline is cut wherever a clip, a transition or a title begins or ends, so that an edit
/// drops no more than it touches, and wherever a render file would get too long.
///
///     Insert AV         |  inset  |
///     Main AV     |     A      |xx|   B   |
///     segments          |------|--|
std::vector<FrameRange> PlanRenderSegments(const EditModel& model);

}  // namespace vindral
