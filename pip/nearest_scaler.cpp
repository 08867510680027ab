#include <algorithm>
#include <cstring>
#include <optional>

#include "pip/scalers.h"

namespace vindral {
namespace {

constexpr int kCopyOpacity = 255;

/// One axis of the mapping: target cells `begin` up to `end` read the source from `sourceBegin` on.
struct Axis {
    int begin = 0;
    int end = 0;
    int sourceBegin = 0;
    std::int64_t step = 0;  ///< 16.16 source cells for each target cell.

    int offsetOf(int cell) const { return static_cast<int>(step * (cell - begin) >> 16); }
};

/// Maps a target range to a source range, keeping both within 0..`limit`.
std::optional<Axis> MapAxis(int low, int high, int sourceLow, int sourceHigh, int limit) {
    if (high <= low || sourceHigh <= sourceLow) return std::nullopt;
    const std::int64_t step =
        std::max<std::int64_t>(1, std::int64_t{sourceHigh - sourceLow} * kFixedOne / (high - low));
    const auto toSource = [step](std::int64_t cells) {
        return std::max<std::int64_t>(cells, 0) * step >> 16;
    };
    const auto toTarget = [step](std::int64_t cells) {
        return std::max<std::int64_t>(cells, 0) * kFixedOne / step;
    };

    const std::int64_t sourceBegin = sourceLow + toSource(-low);
    const std::int64_t sourceEnd = sourceHigh - toSource(high - limit);
    const std::int64_t begin = std::max(low, 0) + toTarget(-sourceBegin);
    const std::int64_t end = std::min(high, limit) - toTarget(sourceEnd - limit);
    if (end <= begin || std::min<std::int64_t>(sourceEnd, limit) <= std::max<std::int64_t>(sourceBegin, 0)) {
        return std::nullopt;
    }
    return Axis{Saturate(begin), Saturate(end), std::max(Saturate(sourceBegin), 0), step};
}

/// A source pixel with the chroma of its pair.
struct Pixel {
    std::uint8_t y;
    std::uint8_t u;
    std::uint8_t v;
};

Pixel PixelFor(const PipPixelPair* sourceLine, const Axis& columns, int x) {
    const int sourceX = std::min(columns.sourceBegin + columns.offsetOf(x), kFrameWidth - 1);
    const PipPixelPair& pair = sourceLine[sourceX / 2];
    return {LumaAt(sourceLine, sourceX), pair.u, pair.v};
}

/// Writes one pixel of a pair whose other pixel lies outside the rectangle.
void WriteHalfPair(PipPixelPair& pair, std::uint8_t& luma, Pixel pixel, int lumaWeight, int chromaWeight) {
    luma = Blend(pixel.y, luma, lumaWeight);
    pair.u = Blend(pixel.u, pair.u, chromaWeight);
    pair.v = Blend(pixel.v, pair.v, chromaWeight);
}

template <typename WritePair>
void WalkLine(PipPixelPair* line, const PipPixelPair* sourceLine, const Axis& columns, int lumaWeight,
              int chromaWeight, WritePair writePair) {
    int x = columns.begin;
    if (x % 2 != 0) {
        WriteHalfPair(line[x / 2], line[x / 2].y1, PixelFor(sourceLine, columns, x), lumaWeight,
                      chromaWeight);
        ++x;
    }
    for (; x + 1 < columns.end; x += 2) {
        writePair(line[x / 2], PixelFor(sourceLine, columns, x), PixelFor(sourceLine, columns, x + 1));
    }
    if (x < columns.end) {
        WriteHalfPair(line[x / 2], line[x / 2].y0, PixelFor(sourceLine, columns, x), lumaWeight,
                      chromaWeight);
    }
}

/// Calls `drawLine(line, sourceLine, columns, rows)` for every line of the target's field.
template <typename DrawLine>
void WalkLines(const TargetField& target, const Rect& to, const SourceField& source, const Rect& from,
               DrawLine drawLine) {
    const auto columns = MapAxis(to.left, to.right, from.left, from.right, kFrameWidth);
    const auto rows = MapAxis(to.top, to.bottom, from.top, from.bottom, target.geometry.lines());
    if (!columns || !rows) return;
    for (int line = (rows->begin + 1 - target.parity) / 2; target.frameLine(line) < rows->end; ++line) {
        // The nearest source line may belong to the other field; then the one below it is taken.
        const int nearest = FloorTo(rows->sourceBegin, 2) + rows->offsetOf(target.frameLine(line));
        const int sourceLine = std::min((nearest + 1 - source.parity) / 2, source.lineCount() - 1);
        drawLine(target.line(line), source.line(sourceLine), *columns, *rows);
    }
}

bool IsPlainCopy(const Axis& columns, const Axis& rows) {
    return columns.step == kFixedOne && rows.step == kFixedOne && columns.begin % 2 == 0 &&
           rows.begin % 2 == 0 && columns.sourceBegin % 2 == 0;
}

}  // namespace

void ScaleNearest(const TargetField& target, const Rect& targetRect, const SourceField& source,
                  const Rect& sourceRect, int opacity) {
    if (opacity == 0) return;
    if (opacity == kCopyOpacity) {
        CopyNearest(target, targetRect, source, sourceRect);
        return;
    }
    const auto blendPair = [opacity](PipPixelPair& pair, Pixel first, Pixel second) {
        const PipPixelPair value{first.y, Blend(first.u, second.u, kOpaque / 2), second.y,
                                 Blend(first.v, second.v, kOpaque / 2)};
        BlendPair(pair, value, {opacity, opacity});
    };
    WalkLines(target, targetRect, source, sourceRect,
              [&](PipPixelPair* line, const PipPixelPair* sourceLine, const Axis& columns, const Axis&) {
                  WalkLine(line, sourceLine, columns, opacity, opacity, blendPair);
              });
}

void CopyNearest(const TargetField& target, const Rect& targetRect, const SourceField& source,
                 const Rect& sourceRect) {
    const auto copyPair = [](PipPixelPair& pair, Pixel first, Pixel second) {
        pair = {first.y, first.u, second.y, first.v};
    };
    WalkLines(target, targetRect, source, sourceRect,
              [&](PipPixelPair* line, const PipPixelPair* sourceLine, const Axis& columns, const Axis& rows) {
                  if (IsPlainCopy(columns, rows)) {
                      const std::size_t bytes = 2 * static_cast<std::size_t>(columns.end - columns.begin);
                      std::memmove(line + columns.begin / 2, sourceLine + columns.sourceBegin / 2, bytes);
                  } else {
                      WalkLine(line, sourceLine, columns, kOpaque, kOpaque / 2, copyPair);
                  }
              });
}

}  // namespace vindral
