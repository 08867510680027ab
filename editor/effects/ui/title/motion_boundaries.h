#pragma once

#include <optional>

#include "dv/frame_range.h"
#include "graphics/title_motion.h"

namespace vindral {

/// The four points of a title's time.
///
///     InStart    InEnd      OutStart     OutEnd
///        |    in    |   hold   |    out    |
enum class MotionBoundary { InStart, InEnd, OutStart, OutEnd };

/// The title's frames; nothing when it has none, or when no timeline could hold them.
std::optional<FrameRange> RangeOf(const TitleMotion& motion);

// These two take a motion that has a range.

/// The first frame of a motion that starts there, or the last of one that ends there.
int FrameAt(const TitleMotion& motion, MotionBoundary boundary);

/// The motion with that boundary in front of `frame`. The others stay unless a duration would fall below 0.
TitleMotion WithBoundaryAt(TitleMotion motion, MotionBoundary boundary, int frame);

}  // namespace vindral
