#include "graphics/raster/fill.h"

#include <cmath>

namespace vindral {
namespace {

/// A gradient laid across a rectangle.
class GradientRamp {
public:
    GradientRamp(const RasterGradientFill& gradient, const Rect& area)
        : m_colors(
              std::span(gradient.colors)
                  .first(static_cast<std::size_t>(std::clamp(gradient.colorCount, 1, kMaxGradientColors)))),
          m_centerX(static_cast<float>(area.left + area.right - 1) / 2),
          m_centerY(static_cast<float>(area.top + area.bottom - 1) / 2) {
        const auto across = static_cast<float>(gradient.direction.x);
        const auto down = static_cast<float>(gradient.direction.y);
        const float length = std::max(std::abs(across) + std::abs(down), 1.0F);
        m_stepX = across / length / static_cast<float>(std::max(area.width() - 1, 1));
        m_stepY = down / length / static_cast<float>(std::max(area.height() - 1, 1));
    }

    Rgb at(int x, int y) const {
        const float progress = 0.5F + (static_cast<float>(x) - m_centerX) * m_stepX +
                               (static_cast<float>(y) - m_centerY) * m_stepY;
        const float stop = std::clamp(progress, 0.0F, 1.0F) * static_cast<float>(m_colors.size() - 1);
        const auto index = static_cast<std::size_t>(stop);
        const Rgb from = m_colors[index];
        const Rgb to = m_colors[std::min(index + 1, m_colors.size() - 1)];
        const auto mix = [weight = stop - static_cast<float>(index)](float first, float second) {
            return static_cast<std::uint8_t>(first + (second - first) * weight + 0.5F);
        };
        return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
    }

private:
    std::span<const Rgb> m_colors;
    float m_centerX;
    float m_centerY;
    float m_stepX = 0;
    float m_stepY = 0;
};

}  // namespace

RasterElement PaintCoverage(const Coverage& coverage, const RasterFill& fill) {
    RasterElement element{coverage.offset, {coverage.values.width(), coverage.values.height()}};
    const GradientRamp ramp(fill.gradient,
                            coverage.inkBounds().moved(-coverage.offset.x, -coverage.offset.y));
    for (int y = 0; y < element.pixels.height(); ++y) {
        for (int x = 0; x < element.pixels.width(); ++x) {
            const float alpha = std::min(coverage.values.at(x, y), 1.0F) * kRasterOpaque;
            element.pixels.at(x, y) = {fill.useGradient ? ramp.at(x, y) : fill.solid,
                                       static_cast<std::uint16_t>(alpha + 0.5F)};
        }
    }
    return element;
}

RasterElement PaintRectangle(int width, int height, const RasterFill& fill) {
    Coverage everything;
    everything.values = {width, height, 1.0F};
    return PaintCoverage(everything, fill);
}

}  // namespace vindral
