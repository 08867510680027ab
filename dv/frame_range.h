#pragma once

namespace vindral {

/// Frames from `start` up to, but not including, `end()`.
struct FrameRange {
    int start = 0;
    int length = 0;

    static constexpr FrameRange between(int start, int end) { return {start, end - start}; }

    constexpr int end() const { return start + length; }
    constexpr int last() const { return end() - 1; }
    constexpr bool empty() const { return length <= 0; }
    constexpr bool contains(int frame) const { return start <= frame && frame < end(); }
    constexpr bool contains(const FrameRange& other) const {
        return start <= other.start && other.end() <= end();
    }
    /// Whether a cut in front of `frame` would divide the range.
    constexpr bool runsAcross(int frame) const { return start < frame && frame < end(); }
    constexpr bool overlaps(const FrameRange& other) const {
        return !empty() && !other.empty() && start < other.end() && other.start < end();
    }
    constexpr bool operator==(const FrameRange&) const = default;
};

}  // namespace vindral
