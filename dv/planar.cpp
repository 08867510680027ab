#include "dv/planar.h"

#include "platform/attributes.h"

namespace vindral {
namespace {

using In = const std::uint8_t* __restrict;
using Out = std::uint8_t* __restrict;

enum Plane { kY, kU, kV };

constexpr int kPairs = kFrameWidth / 2;
constexpr int kQuads = kFrameWidth / 4;

constexpr std::uint8_t Mean(std::uint8_t a, std::uint8_t b) { return (a + b + 1) >> 1; }

/// Lines 0 and 2 share chroma line 0, lines 1 and 3 chroma line 1, and so on.
constexpr int ChromaLine420(int y) { return y / 4 * 2 + y % 2; }

VINDRAL_HOT_LOOP void PackPairs(In luma, In u, In v, Out packed) {
    for (int i = 0; i < kPairs; ++i) {
        packed[4 * i] = luma[2 * i];
        packed[4 * i + 1] = u[i];
        packed[4 * i + 2] = luma[2 * i + 1];
        packed[4 * i + 3] = v[i];
    }
}

VINDRAL_HOT_LOOP void UnpackPairs(In packed, Out luma, Out u, Out v) {
    for (int i = 0; i < kPairs; ++i) {
        luma[2 * i] = packed[4 * i];
        u[i] = packed[4 * i + 1];
        luma[2 * i + 1] = packed[4 * i + 2];
        v[i] = packed[4 * i + 3];
    }
}

VINDRAL_HOT_LOOP void RepeatSamples(In quads, Out pairs) {
    for (int i = 0; i < kQuads; ++i) pairs[2 * i] = pairs[2 * i + 1] = quads[i];
}

VINDRAL_HOT_LOOP void AverageNeighbours(In pairs, Out quads) {
    for (int i = 0; i < kQuads; ++i) quads[i] = Mean(pairs[2 * i], pairs[2 * i + 1]);
}

VINDRAL_HOT_LOOP void AverageInto(In other, Out line) {
    for (int i = 0; i < kPairs; ++i) line[i] = Mean(line[i], other[i]);
}

}  // namespace

void PlanarToYuy2(const PlanarView& from, PictureView to) {
    std::uint8_t u[kPairs];
    std::uint8_t v[kPairs];
    for (int y = 0; y < to.lines(); ++y) {
        if (from.layout == ChromaLayout::Yuv411) {
            RepeatSamples(from.line(kU, y), u);
            RepeatSamples(from.line(kV, y), v);
            PackPairs(from.line(kY, y), u, v, to.line(y));
        } else {
            const int chroma = ChromaLine420(y);
            PackPairs(from.line(kY, y), from.line(kU, chroma), from.line(kV, chroma), to.line(y));
        }
    }
}

void Yuy2ToPlanar(ConstPictureView from, const PlanarView& to) {
    std::uint8_t u[kPairs];
    std::uint8_t v[kPairs];
    for (int y = 0; y < from.lines(); ++y) {
        const int chroma = ChromaLine420(y);
        if (to.layout == ChromaLayout::Yuv411) {
            UnpackPairs(from.line(y), to.line(kY, y), u, v);
            AverageNeighbours(u, to.line(kU, y));
            AverageNeighbours(v, to.line(kV, y));
        } else if (const bool firstOfTwo = y % 4 < 2; firstOfTwo) {
            UnpackPairs(from.line(y), to.line(kY, y), to.line(kU, chroma), to.line(kV, chroma));
        } else {
            UnpackPairs(from.line(y), to.line(kY, y), u, v);
            AverageInto(u, to.line(kU, chroma));
            AverageInto(v, to.line(kV, chroma));
        }
    }
}

}  // namespace vindral
