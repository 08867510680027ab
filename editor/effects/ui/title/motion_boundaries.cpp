#include "editor/effects/ui/title/motion_boundaries.h"

#include <algorithm>

#include "editor/engine/edit/clip_ref.h"

namespace vindral {

std::optional<FrameRange> RangeOf(const TitleMotion& motion) {
    const std::int64_t length = std::int64_t{motion.in.duration} + motion.hold + motion.out.duration;
    if (length < 1 || motion.inPoint + length > kMaxTimelineFrames) return std::nullopt;
    return FrameRange{motion.inPoint, static_cast<int>(length)};
}

int FrameAt(const TitleMotion& motion, MotionBoundary boundary) {
    switch (boundary) {
    case MotionBoundary::InStart: return motion.inPoint;
    case MotionBoundary::InEnd: return motion.inPoint + motion.in.duration - 1;
    case MotionBoundary::OutStart: return motion.inPoint + motion.in.duration + motion.hold;
    case MotionBoundary::OutEnd: break;
    }
    return motion.inPoint + motion.length() - 1;
}

TitleMotion WithBoundaryAt(TitleMotion motion, MotionBoundary boundary, int frame) {
    const auto framesBetween = [](int start, int end) { return std::max(end - start, 0); };
    const int holdStart = motion.inPoint + motion.in.duration;
    const int outStart = holdStart + motion.hold;
    const int end = outStart + motion.out.duration;

    switch (boundary) {
    case MotionBoundary::InStart:
        motion.inPoint = frame;
        motion.in.duration = framesBetween(frame, holdStart);
        break;
    case MotionBoundary::InEnd:
        motion.in.duration = framesBetween(motion.inPoint, frame);
        motion.hold = framesBetween(motion.inPoint + motion.in.duration, outStart);
        break;
    case MotionBoundary::OutStart:
        motion.hold = framesBetween(holdStart, frame);
        motion.out.duration = framesBetween(holdStart + motion.hold, end);
        break;
    case MotionBoundary::OutEnd: motion.out.duration = framesBetween(outStart, frame); break;
    }
    return motion;
}

}  // namespace vindral
