#include "pip/fill.h"

#include <algorithm>
#include <array>
#include <span>

namespace vindral {
namespace {

void FillPairs(std::span<PipPixelPair> pairs, PipPixelPair color, int weight) {
    if (weight == kOpaque) {
        std::ranges::fill(pairs, color);
        return;
    }
    for (PipPixelPair& pair : pairs) BlendPair(pair, color, {weight, weight});
}

/// Fills one line of a rectangle that lies within the frame.
void FillLine(PipPixelPair* line, const Rect& rect, int lineCoverage, PipPixelPair color, int opacity) {
    const auto faded = [opacity](int coverage) { return coverage * opacity / kOpaque; };
    const int lineWeight = faded(lineCoverage);

    const auto fillPartialPair = [&](int pair) {
        const PairWeights weights{faded(Coverage(2 * pair, rect.left, rect.right)),
                                  faded(Coverage(2 * pair + 1, rect.left, rect.right))};
        if (lineCoverage == kSubPixel) {
            BlendPair(line[pair], color, weights);
        } else {
            BlendPair<16>(line[pair], color, {weights.first * lineWeight, weights.second * lineWeight});
        }
    };

    const int firstWhole = CeilTo(rect.left, kSubPixelPair) / kSubPixelPair;
    const int endWhole = rect.right / kSubPixelPair;
    if (rect.left % kSubPixelPair != 0) fillPartialPair(firstWhole - 1);
    if (firstWhole > endWhole) return;  // Both ends lie in that one pair.
    FillPairs({line + firstWhole, line + endWhole}, color, lineWeight);
    if (rect.right % kSubPixelPair != 0) fillPartialPair(endWhole);
}

/// The largest rectangle of whole pixel pairs and whole lines within `rect`.
Rect AlignedInward(const Rect& rect) {
    return {CeilTo(rect.left, kSubPixelPair), CeilTo(rect.top, kSubPixel), FloorTo(rect.right, kSubPixelPair),
            FloorTo(rect.bottom, kSubPixel)};
}

}  // namespace

void FillRect(const TargetField& field, const Rect& rect, PipPixelPair color, int opacity) {
    const Rect visible = rect.intersected(field.geometry.frame().scaled(kSubPixel));
    if (visible.empty()) return;
    for (int line = visible.top / kSubPixelPair; line * kSubPixelPair < visible.bottom; ++line) {
        if (const int coverage = Coverage(field.frameLine(line), visible.top, visible.bottom)) {
            FillLine(field.line(line), visible, coverage, color, opacity);
        }
    }
}

// Corners and sides meet on whole pairs and lines, where no pixel is blended twice.
//
//   +----+--------+----+
//   |    |  top   |    |
//   +----+--------+----+
//   |left| inner  |right
//   +----+--------+----+
//   |    | bottom |    |
//   +----+--------+----+
void FillRing(const TargetField& field, const Rect& outer, const Rect& inner, PipPixelPair color,
              bool transparent, int opacity) {
    if (inner.contains(outer)) return;
    const Rect joints = AlignedInward(inner);
    const Rect hole = transparent ? inner : joints;
    const std::array<Rect, 8> pieces = {{
        {outer.left, outer.top, joints.left, joints.top},
        {joints.right, outer.top, outer.right, joints.top},
        {outer.left, joints.bottom, joints.left, outer.bottom},
        {joints.right, joints.bottom, outer.right, outer.bottom},
        {outer.left, joints.top, hole.left, joints.bottom},
        {joints.left, outer.top, joints.right, hole.top},
        {hole.right, joints.top, outer.right, joints.bottom},
        {joints.left, hole.bottom, joints.right, outer.bottom},
    }};
    for (const Rect& piece : pieces) FillRect(field, piece.intersected(outer), color, opacity);
}

}  // namespace vindral
