// The area-averaging scaler. Whole pixel pairs on whole line pairs form the interior, which is averaged a
// line at a time; the cells around it are few, and are averaged one by one and blended by their coverage.

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "pip/scalers.h"

namespace vindral {
namespace {

constexpr int kStoreOpacity = 255;

/// Source units for each target unit, in 16.16.
std::int64_t StepOf(int sourceLength, int targetLength) {
    return std::int64_t{sourceLength} * kFixedOne / targetLength;
}

int TimesStep(int length, std::int64_t step) { return Saturate(length * step / kFixedOne); }

/// What part of the source goes where, both in 8.8 and within the frame.
struct Placement {
    Rect target;
    Rect source;

    /// Source lines for each target line, in 8.8.
    int lineRatio() const { return source.height() * kSubPixel / target.height(); }
};

/// Cuts the target to the size of the source and to the frame, and the source to what is then still seen.
std::optional<Placement> ClipToFrame(Rect target, Rect source, const Rect& frame) {
    source = source.intersected(frame);
    target.right = std::min(target.right, target.left + source.width());
    target.bottom = std::min(target.bottom, target.top + source.height());
    const Rect visible = target.intersected(frame);
    if (source.empty() || visible.empty()) return std::nullopt;
    const std::int64_t stepX = StepOf(source.width(), target.width());
    const std::int64_t stepY = StepOf(source.height(), target.height());
    return Placement{visible,
                     Rect::at({source.left + TimesStep(visible.left - target.left, stepX),
                               source.top + TimesStep(visible.top - target.top, stepY)},
                              {TimesStep(visible.width(), stepX), TimesStep(visible.height(), stepY)})};
}

/// Keeps the blanking out of a picture that is moved or scaled. The target shrinks rather than enlarge the
/// rest.
void ClipToActiveArea(Placement& placement, const Rect& active) {
    auto& [target, source] = placement;
    source = source.intersected(active);
    const auto halfExcess = [](int length, int sourceLength) {
        return (std::max(length - sourceLength, 0) + 1) / 2;
    };
    target = target.inflated(-halfExcess(target.width(), source.width()),
                             -halfExcess(target.height(), source.height()));
}

std::optional<Placement> Place(const Rect& target, const Rect& source, const PipGeometry& geometry) {
    auto placement = ClipToFrame(target, source, geometry.frame().scaled(kSubPixel));
    if (!placement) return std::nullopt;
    const bool inPlace = placement->lineRatio() == kSubPixel &&
                         placement->source.left == placement->target.left &&
                         placement->source.top == placement->target.top;
    if (!inPlace) {
        ClipToActiveArea(*placement, geometry.active().scaled(kSubPixel));
        if (placement->target.empty() || placement->source.empty()) return std::nullopt;
    }
    // Leave room for the odd field, which samples further down the more the picture shrinks.
    placement->source = placement->source.inflated(0, kSubPixel - placement->lineRatio());
    if (placement->source.width() <= kSubPixelPair || placement->source.height() <= kSubPixelPair) {
        return std::nullopt;
    }
    return placement;
}

/// The source pixels, or field lines, under one target pixel or field line.
struct Footprint {
    int first = 0;
    int last = 0;
    std::uint32_t firstWeight = 0;  ///< 16.16.
    std::uint32_t lastWeight = 0;   ///< 0 when there is only one cell.

    std::uint32_t weightOf(int cell) const {
        return cell == first ? firstWeight : cell == last ? lastWeight : kFixedOne;
    }
};

/// Maps the target's pixels, or field lines, to the source's.
class AxisMap {
public:
    static AxisMap Columns(const Placement& placement) {
        const auto& [target, source] = placement;
        const std::int64_t step = StepOf(source.width(), target.width());
        return {OriginOf(source.left, target.left, step), step, source.left / kSubPixel,
                std::min(CeilTo(source.right, kSubPixel) / kSubPixel, kFrameWidth)};
    }

    static AxisMap Lines(const Placement& placement, const SourceField& field) {
        const auto& [target, source] = placement;
        const std::int64_t step = StepOf(source.height(), target.height());
        // The odd field samples between the lines of the even one, and so ends further down too.
        const std::int64_t shift = field.parity * (step - kFixedOne) / 2;
        const std::int64_t end =
            CeilTo(std::int64_t{source.bottom} * kSubPixel / 2 + shift, kFixedOne) / kFixedOne;
        return {OriginOf(source.top, target.top, step) / 2 + shift, step, source.top / kSubPixelPair,
                std::min(Saturate(end), field.lineCount())};
    }

    /// 16.16 target cells for each source cell.
    std::uint64_t reciprocal() const {
        return static_cast<std::uint64_t>(std::int64_t{kFixedOne} * kFixedOne / m_step);
    }

    /// Never empty, and never outside the source.
    Footprint FootprintOf(int cell) const {
        const std::int64_t start = m_origin + cell * m_step;
        const std::int64_t low = std::min(std::max(start, m_low), m_high - 1);
        const std::int64_t high = std::clamp(start + m_step, low + 1, m_high);
        const std::int64_t firstEnd = std::min(high, FloorTo(low, kFixedOne) + kFixedOne);
        const std::int64_t lastBegin = std::max(firstEnd, FloorTo(high - 1, kFixedOne));
        return {static_cast<int>(low / kFixedOne), static_cast<int>((high - 1) / kFixedOne),
                static_cast<std::uint32_t>(firstEnd - low), static_cast<std::uint32_t>(high - lastBegin)};
    }

private:
    AxisMap(std::int64_t origin, std::int64_t step, int firstCell, int endCell)
        : m_origin(origin),
          m_step(step),
          m_low(std::int64_t{firstCell} * kFixedOne),
          m_high(std::int64_t{endCell} * kFixedOne) {}

    /// The 16.16 source position of target position 0, given where the two 8.8 edges meet.
    static std::int64_t OriginOf(int sourceEdge, int targetEdge, std::int64_t step) {
        return std::int64_t{sourceEdge} * kSubPixel - targetEdge * step / kSubPixel;
    }

    std::int64_t m_origin;
    std::int64_t m_step;
    std::int64_t m_low;
    std::int64_t m_high;
};

class QualityScaler {
public:
    QualityScaler(const TargetField& target, const SourceField& source, const Placement& placement,
                  int opacity)
        : m_target(target),
          m_source(source),
          m_rect(placement.target),
          m_interior(Rect{CeilTo(m_rect.left, kSubPixelPair), CeilTo(m_rect.top, kSubPixelPair), m_rect.right,
                          m_rect.bottom}
                         .divided(kSubPixelPair)),
          m_columns(AxisMap::Columns(placement)),
          m_lines(AxisMap::Lines(placement, source)),
          m_opacity(opacity) {}

    void ScaleInterior();
    void ScaleBorder() const;

private:
    using LineSums = std::array<std::uint32_t, kFrameWidth>;

    void SumSourceLine(int sourceLine);
    void AddLineSums(std::uint32_t weight, LineSums& totals) const;
    void WriteInteriorLine(int line, int chromaLine, const LineSums& totals) const;
    std::uint8_t AverageLuma(const Footprint& columns, const Footprint& lines) const;
    void BlendBorderPairs(int line, int firstPair, int endPair) const;

    int interiorPixels() const { return 2 * m_interior.width(); }

    TargetField m_target;
    SourceField m_source;
    Rect m_rect;      ///< 8.8.
    Rect m_interior;  ///< Pixel pairs and field lines.
    AxisMap m_columns;
    AxisMap m_lines;
    int m_opacity;

    std::array<Footprint, kFrameWidth> m_footprints;  ///< Of the interior's pixels.
    LineSums m_lineSums;  ///< Source line `m_summedLine` summed over each of them.
    int m_summedLine = -1;
};

void QualityScaler::ScaleInterior() {
    if (m_interior.empty()) return;
    for (int x = 0; x < interiorPixels(); ++x) {
        m_footprints[x] = m_columns.FootprintOf(2 * m_interior.left + x);
    }
    LineSums totals;
    for (int line = m_interior.top; line < m_interior.bottom; ++line) {
        const Footprint lines = m_lines.FootprintOf(line);
        std::fill_n(totals.begin(), interiorPixels(), 0);
        for (int sourceLine = lines.first; sourceLine <= lines.last; ++sourceLine) {
            SumSourceLine(sourceLine);
            AddLineSums(lines.weightOf(sourceLine), totals);
        }
        WriteInteriorLine(line, lines.last, totals);
    }
}

void QualityScaler::SumSourceLine(int sourceLine) {
    if (sourceLine == m_summedLine) return;  // Two target lines share it.
    m_summedLine = sourceLine;
    const PipPixelPair* pixels = m_source.line(sourceLine);
    const int count = interiorPixels();

    // With running sums a footprint costs the same however wide it is.
    std::array<std::uint32_t, kFrameWidth> sumUpTo;
    std::uint32_t sum = 0;
    for (int x = m_footprints[0].first, last = m_footprints[count - 1].last; x <= last; ++x) {
        sumUpTo[x] = sum += LumaAt(pixels, x);
    }
    for (int x = 0; x < count; ++x) {
        const Footprint& footprint = m_footprints[x];
        const std::uint32_t between =
            sumUpTo[std::max(footprint.last - 1, footprint.first)] - sumUpTo[footprint.first];
        m_lineSums[x] = (LumaAt(pixels, footprint.first) * footprint.firstWeight >> 16) + between +
                        (LumaAt(pixels, footprint.last) * footprint.lastWeight >> 16);
    }
}

void QualityScaler::AddLineSums(std::uint32_t weight, LineSums& totals) const {
    for (int x = 0, count = interiorPixels(); x < count; ++x) {
        totals[x] += static_cast<std::uint32_t>(std::uint64_t{m_lineSums[x]} * weight >> 16);
    }
}

void QualityScaler::WriteInteriorLine(int line, int chromaLine, const LineSums& totals) const {
    const auto mean = [perColumn = m_columns.reciprocal(),
                       perLine = m_lines.reciprocal()](std::uint32_t total) {
        return static_cast<std::uint8_t>((total * perColumn >> 16) * perLine >> 16);
    };
    const PipPixelPair* chromaPairs = m_source.line(chromaLine);
    PipPixelPair* pairs = m_target.line(line) + m_interior.left;
    const int opacity = m_opacity;
    for (int pair = 0, count = m_interior.width(); pair < count; ++pair) {
        const PipPixelPair& chroma = chromaPairs[m_footprints[2 * pair].last / 2];
        const PipPixelPair value{mean(totals[2 * pair]), chroma.u, mean(totals[2 * pair + 1]), chroma.v};
        if (opacity >= kStoreOpacity) {
            pairs[pair] = value;
        } else {
            BlendPair(pairs[pair], value, {opacity, opacity});
        }
    }
}

void QualityScaler::ScaleBorder() const {
    const int firstPair = m_rect.left / kSubPixelPair;
    const int endPair = CeilTo(m_rect.right, kSubPixelPair) / kSubPixelPair;
    for (int line = m_rect.top / kSubPixelPair; line * kSubPixelPair < m_rect.bottom; ++line) {
        if (m_interior.contains(Point{m_interior.left, line})) {
            BlendBorderPairs(line, firstPair, m_interior.left);
            BlendBorderPairs(line, m_interior.right, endPair);
        } else {
            BlendBorderPairs(line, firstPair, endPair);
        }
    }
}

void QualityScaler::BlendBorderPairs(int line, int firstPair, int endPair) const {
    const int lineCoverage = Coverage(m_target.frameLine(line), m_rect.top, m_rect.bottom);
    if (lineCoverage == 0) return;
    const auto weightOf = [&](int x) {
        return m_opacity * Coverage(x, m_rect.left, m_rect.right) * lineCoverage >> 16;
    };
    const Footprint lines = m_lines.FootprintOf(line);
    for (int pair = firstPair; pair < endPair; ++pair) {
        const Footprint first = m_columns.FootprintOf(2 * pair);
        const Footprint second = m_columns.FootprintOf(2 * pair + 1);
        const PipPixelPair& chroma = m_source.line(lines.last)[first.last / 2];
        BlendPair(m_target.line(line)[pair],
                  {AverageLuma(first, lines), chroma.u, AverageLuma(second, lines), chroma.v},
                  {weightOf(2 * pair), weightOf(2 * pair + 1)});
    }
}

std::uint8_t QualityScaler::AverageLuma(const Footprint& columns, const Footprint& lines) const {
    std::uint64_t sum = 0;
    std::uint64_t area = 0;
    for (int line = lines.first; line <= lines.last; ++line) {
        for (int x = columns.first; x <= columns.last; ++x) {
            const std::uint64_t weight = std::uint64_t{lines.weightOf(line)} * columns.weightOf(x);
            sum += weight * LumaAt(m_source.line(line), x);
            area += weight;
        }
    }
    return static_cast<std::uint8_t>(sum / area);
}

}  // namespace

void ScaleQuality(const TargetField& target, const Rect& targetRect, const SourceField& source,
                  const Rect& sourceRect, int opacity) {
    const std::optional<Placement> placement = Place(targetRect, sourceRect, target.geometry);
    if (!placement || opacity <= 0) return;
    QualityScaler scaler(target, source, *placement, opacity);
    scaler.ScaleInterior();
    scaler.ScaleBorder();
}

}  // namespace vindral
