#pragma once

// A cancel takes the key colour's cast out of the foreground: it pushes each pair's own chroma along
// the line from the key colour to grey, the harder the nearer the pair is to the key colour.

#include <span>

#include "chromakey/kernel/distance_ramp.h"
#include "chromakey/kernel/field_area.h"
#include "chromakey/kernel/pixel_words.h"

namespace vindral::keyloom {

/// What both cancels do before and after they settle on a pair's distance from the key colour.
class ChromaPush {
public:
    /// `gain` multiplies both the strength and the rate at which the push fades with distance.
    ChromaPush(const ChromaKeyParam& param, int gain, int shift);

    /// The squared distance of each pair, in eighths. Returns the part of `sums` that it filled.
    std::span<int32_t> Measure(const Strip& strip, PerPair<int32_t>& sums) const;

    /// The strip's pairs, pushed. They are valid until the next call.
    std::span<const PairWord> Push(const Strip& strip, std::span<const int32_t> distances);

private:
    uint8_t m_keyU;
    uint8_t m_keyV;
    int16_t m_cancelShiftU;
    int16_t m_cancelShiftV;
    DistanceRamp m_fade;
    PerPair<PairWord> m_pushed;
};

/// There is no foreground to hand on.
class NoCancel {
public:
    explicit NoCancel(const ChromaKeyParam&) {}

    std::span<const PairWord> Foreground(const Strip&) const { return {}; }
};

/// The push fades with the square of the distance.
class SquaredCancel {
public:
    explicit SquaredCancel(const ChromaKeyParam& param) : m_push(param, kGain, kShift) {}

    std::span<const PairWord> Foreground(const Strip& strip) {
        PerPair<int32_t> buffer;
        return m_push.Push(strip, m_push.Measure(strip, buffer));
    }

private:
    static constexpr int kGain = 1;
    static constexpr int kShift = 14;

    ChromaPush m_push;
};

/// The push fades in proportion to the distance, and starts out twice as strong.
template <class Roots>
class EuclideanCancel {
public:
    explicit EuclideanCancel(const ChromaKeyParam& param) : m_push(param, kGain, kShift) {}

    std::span<const PairWord> Foreground(const Strip& strip) {
        PerPair<int32_t> buffer;
        const std::span distances = m_push.Measure(strip, buffer);
        for (int32_t& distance : distances) {
            distance = Roots::cancel(distance);
        }
        return m_push.Push(strip, distances);
    }

private:
    static constexpr int kGain = 2;
    static constexpr int kShift = 6;

    ChromaPush m_push;
};

}  // namespace vindral::keyloom
