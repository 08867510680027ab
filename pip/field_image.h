#pragma once

#include <cstddef>
#include <cstdint>

#include "pip/color.h"
#include "pip/fixed_point.h"
#include "pip/geometry.h"

namespace vindral {

/// One field of a 4:2:2 frame: the frame lines `2 * fieldLine + parity`.
template <typename Pair>
struct BasicField {
    Pair* frame = nullptr;
    PipGeometry geometry;
    int parity = 0;

    int lineCount() const { return geometry.lines() / 2; }
    int frameLine(int fieldLine) const { return 2 * fieldLine + parity; }
    Pair* line(int fieldLine) const {
        return frame + std::ptrdiff_t{frameLine(fieldLine)} * (kFrameWidth / 2);
    }
};
using TargetField = BasicField<PipPixelPair>;
using SourceField = BasicField<const PipPixelPair>;

/// The luma of pixel `x` of a line.
inline std::uint8_t LumaAt(const PipPixelPair* line, int x) {
    return reinterpret_cast<const std::uint8_t*>(line)[2 * x];
}

/// How much of pixel or frame line `cell` lies between the 8.8 edges `low` and `high`: 0..256.
constexpr int Coverage(int cell, int low, int high) {
    return std::max(0, std::min(high, (cell + 1) * kSubPixel) - std::max(low, cell * kSubPixel));
}

/// The weights of the two pixels of a pair. Their shared chroma takes the mean.
struct PairWeights {
    int first = 0;
    int second = 0;

    constexpr int chroma() const { return (first + second) / 2; }
};

/// `value` over `old`, with a weight of 0 to `1 << Bits`.
template <int Bits = 8>
constexpr std::uint8_t Blend(int value, int old, int weight) {
    return static_cast<std::uint8_t>((value * weight + old * ((1 << Bits) - weight)) >> Bits);
}

template <int Bits = 8>
constexpr void BlendPair(PipPixelPair& target, PipPixelPair value, PairWeights weights) {
    target = {
        Blend<Bits>(value.y0, target.y0, weights.first), Blend<Bits>(value.u, target.u, weights.chroma()),
        Blend<Bits>(value.y1, target.y1, weights.second), Blend<Bits>(value.v, target.v, weights.chroma())};
}

}  // namespace vindral
