#include "pip/speed_curve.h"

#include "pip/fixed_point.h"

namespace vindral {

int SegmentValue(SegmentKind kind, int x, Point from, Point to) {
    const double run = static_cast<double>(to.x) - from.x;
    const double rise = static_cast<double>(to.y) - from.y;
    const double sinceStart = static_cast<double>(x) - from.x;
    const double untilEnd = static_cast<double>(to.x) - x;
    // Multiplying first keeps round results exact.
    const auto shareOfRise = [rise](double part, double whole) {
        return whole == 0 ? 0 : Truncate(part * rise / whole);
    };

    switch (kind) {
    case SegmentKind::Linear: return Saturate(from.y + shareOfRise(sinceStart, run));
    case SegmentKind::Accelerate: return Saturate(from.y + shareOfRise(sinceStart * sinceStart, run * run));
    case SegmentKind::Decelerate: return Saturate(to.y - shareOfRise(untilEnd * untilEnd, run * run));
    case SegmentKind::Stop: break;
    }
    return from.y;
}

}  // namespace vindral
