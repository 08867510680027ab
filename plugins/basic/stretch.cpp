#include "plugins/basic/stretch.h"

#include <algorithm>
#include <cmath>

#include "plugins/basic/mix.h"

namespace vindral::basic {
namespace {

/// Source positions are 16.16 fixed point.
constexpr int kOne = 1 << 16;

int WeightOf(unsigned position) { return static_cast<int>(position % kOne / (kOne / kFullWeight)); }

/// Along one axis: the target samples from `begin` up to `end` are covered, and show the source
/// from `sourceStart` on, `sourceStep` apart.
struct Mapping {
    int begin = 0;
    int end = 0;
    int sourceStart = 0;
    int sourceStep = kOne;

    int sourceOf(int sample) const { return sourceStart + (sample - begin) * sourceStep; }
};

/// `anchor` is 0, 0.5 or 1; it and the visible range are fractions of the axis.
Mapping MapAxis(int samples, float anchor, float visibleBegin, float visibleEnd, float progress) {
    const auto size = static_cast<float>(samples);
    const float origin = std::lerp(visibleBegin, visibleEnd, anchor);
    const int begin = RoundToEven(std::lerp(origin, 0.0F, progress) * size);
    const int end = std::min(RoundToEven(std::lerp(origin, 1.0F, progress) * size), samples);
    if (begin >= end) {
        return {};
    }
    const auto cropAt = [&](float visibleEdge, float frameEdge) {
        return static_cast<int>(std::lround(std::lerp(visibleEdge, frameEdge, progress) * size));
    };
    const int cropBegin = std::min(cropAt(visibleBegin, 0), samples - 1);
    const int cropLast = std::max(cropAt(visibleEnd, 1) - 1, cropBegin);
    // First sample on first and last on last, so that no position lies beyond the source.
    return {begin, end, cropBegin * kOne, (cropLast - cropBegin) * kOne / std::max(end - begin - 1, 1)};
}

/// Luma is interpolated; colour comes from the pair under the left pixel. One pixel past the
/// line's end is read, with a weight of zero.
void StretchLine(const std::uint8_t* source, std::uint8_t* __restrict target, Mapping across) {
    const auto lumaAt = [source](unsigned position) {
        const std::uint8_t* pixel = source + position / kOne * kBytesPerPixel;
        return MixSample(pixel[0], pixel[kBytesPerPixel], WeightOf(position));
    };
    auto position = static_cast<unsigned>(across.sourceStart);
    for (int column = across.begin; column < across.end; column += 2) {
        const std::uint8_t* sourcePair = source + position / (2 * kOne) * 2 * kBytesPerPixel;
        std::uint8_t* pair = target + column * kBytesPerPixel;
        pair[0] = lumaAt(position);
        pair[1] = sourcePair[1];
        pair[2] = lumaAt(position + across.sourceStep);
        pair[3] = sourcePair[3];
        position += 2 * across.sourceStep;
    }
}

}  // namespace

StretchRenderer::StretchRenderer(const Stretch& stretch, const FrameGeometry& geometry)
    : m_anchor(stretch.anchor),
      m_geometry(geometry),
      m_mixedLine(static_cast<std::size_t>(geometry.width + 1) * kBytesPerPixel) {}

void StretchRenderer::Render(const Pictures& pictures, Progress progress) {
    RenderField(pictures, 0, progress.evenField);
    RenderField(pictures, 1, progress.oddField);
}

// A field is scaled on its own: mixing in the other one would blend two moments of the footage.
void StretchRenderer::RenderField(const Pictures& pictures, int field, float progress) {
    const int fieldLines = m_geometry.height / 2;
    const Spot anchor = SpotOf(m_anchor);
    const Spot first = m_geometry.visibleTopLeft;
    const Spot last = m_geometry.visibleBottomRight;
    const bool fullWidth = m_anchor == Anchor::Top || m_anchor == Anchor::Bottom;
    const bool fullHeight = m_anchor == Anchor::Left || m_anchor == Anchor::Right;
    const Mapping across = fullWidth ? Mapping{0, m_geometry.width}
                                     : MapAxis(m_geometry.width, anchor.x, first.x, last.x, progress);
    const Mapping down =
        fullHeight ? Mapping{0, fieldLines} : MapAxis(fieldLines, anchor.y, first.y, last.y, progress);

    for (int row = 0; row < fieldLines; ++row) {
        const int line = 2 * row + field;
        CopyLine(pictures.outgoing, pictures.target, line);
        if (row < down.begin || row >= down.end) {
            continue;
        }
        const int position = down.sourceOf(row);
        const int upper = position / kOne;
        const int lower = std::min(upper + 1, fieldLines - 1);
        MixLine(AddressOf(pictures.incoming, 0, 2 * upper + field),
                AddressOf(pictures.incoming, 0, 2 * lower + field), m_mixedLine.data(),
                m_geometry.width * kBytesPerPixel, WeightOf(position));
        StretchLine(m_mixedLine.data(), AddressOf(pictures.target, 0, line), across);
    }
}

}  // namespace vindral::basic
