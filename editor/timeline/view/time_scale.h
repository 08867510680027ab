#pragma once

#include <algorithm>
#include <cmath>

#include "dv/frame_range.h"
#include "editor/engine/edit/clip_ref.h"

namespace vindral::timeline {

/// Between timeline frames and horizontal pixels. A frame's x is that of its left edge.
struct TimeScale {
    double pixelsPerFrame = 1;
    int origin = 0;  ///< The x of frame 0; far to the left when the view is scrolled.

    double exactX(double frame) const { return origin + frame * pixelsPerFrame; }
    int x(int frame) const {
        constexpr double kFarOutside = 1e8;
        return static_cast<int>(std::lround(std::clamp(exactX(frame), -kFarOutside, kFarOutside)));
    }

    double exactFrame(int x) const { return (x - origin) / pixelsPerFrame; }
    /// The frame under a pixel, and the cut nearest to it. Neither is negative.
    int frameAt(int x) const { return limited(std::floor(exactFrame(x))); }
    int cutNear(int x) const { return limited(std::round(exactFrame(x))); }
    /// The frames that have a part between two pixels.
    FrameRange framesIn(int left, int right) const {
        return FrameRange::between(frameAt(left), frameAt(right) + 1);
    }

private:
    static int limited(double frame) {
        return static_cast<int>(std::clamp<double>(frame, 0, kMaxTimelineFrames));
    }
};

}  // namespace vindral::timeline
