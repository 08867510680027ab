#include "graphics/raster/coverage.h"

#include <cmath>
#include <numbers>
#include <numeric>

#include "graphics/raster/distance_transform.h"

namespace vindral {
namespace {

/// One period of a raised cosine, which unlike a Gaussian really ends at `radius`.
std::vector<float> BellKernel(int radius) {
    std::vector<float> weights;
    const auto reach = static_cast<float>(radius + 1);
    for (int tap = -radius; tap <= radius; ++tap) {
        weights.push_back((1 + std::cos(std::numbers::pi_v<float> * static_cast<float>(tap) / reach)) /
                          (2 * reach));
    }
    return weights;
}

void AddWeighted(std::span<float> sums, std::span<const float> values, float weight) {
    float* sum = sums.data();
    const float* value = values.data();
    for (std::size_t index = 0; index < values.size(); ++index) {
        sum[index] += value[index] * weight;
    }
}

}  // namespace

float Coverage::interpolated(float x, float y) const {
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const float across = x - static_cast<float>(left);
    const float down = y - static_cast<float>(top);
    const auto onRow = [&](int row) { return at(left, row) * (1 - across) + at(left + 1, row) * across; };
    return onRow(top) * (1 - down) + onRow(top + 1) * down;
}

Rect Coverage::inkBounds() const {
    Rect ink{};
    const auto isCovered = [](float value) { return value > 0; };
    for (int y = 0; y < values.height(); ++y) {
        const auto row = values.row(y);
        const auto left = static_cast<int>(std::ranges::find_if(row, isCovered) - row.begin());
        const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), isCovered));
        ink = ink.united({offset.x + left, offset.y + y, offset.x + right, offset.y + y + 1});
    }
    return ink;
}

Coverage Cropped(const Coverage& coverage, const Rect& area) {
    const Rect kept = coverage.bounds().intersected(area);
    if (kept.empty()) return Coverage({kept.left, kept.top, kept.left, kept.top});
    Coverage cropped(kept);
    for (int y = 0; y < kept.height(); ++y) {
        const auto row = coverage.values.row(kept.top - coverage.offset.y + y);
        std::copy_n(row.begin() + (kept.left - coverage.offset.x), kept.width(),
                    cropped.values.row(y).begin());
    }
    return cropped;
}

Coverage Reduce(const ShapeMask& mask) {
    const int factor = mask.supersampling;
    Coverage coverage({0, 0, mask.width(), mask.height()});
    std::vector<int> columnSums(static_cast<std::size_t>(mask.inside.width()));
    for (int y = 0; y < mask.height(); ++y) {
        std::ranges::fill(columnSums, 0);
        for (int line = 0; line < factor; ++line) {
            std::ranges::transform(columnSums, mask.inside.row(y * factor + line), columnSums.begin(),
                                   std::plus{});
        }
        for (int x = 0; x < mask.width(); ++x) {
            const auto first = columnSums.begin() + x * factor;
            coverage.values.at(x, y) = static_cast<float>(std::accumulate(first, first + factor, 0)) /
                                       static_cast<float>(factor * factor);
        }
    }
    return coverage;
}

ShapeMask Trace(const Coverage& coverage) {
    constexpr int kFactor = 2;
    ShapeMask mask{{coverage.values.width() * kFactor, coverage.values.height() * kFactor}, kFactor};
    if (mask.inside.empty()) return mask;
    const float threshold = std::ranges::max(coverage.values.samples()) / 2;
    const auto toFrame = [](int fine, int origin) {
        return (static_cast<float>(fine) + 0.5F) / kFactor - 0.5F + static_cast<float>(origin);
    };
    for (int y = 0; y < mask.inside.height(); ++y) {
        for (int x = 0; x < mask.inside.width(); ++x) {
            mask.inside.at(x, y) = coverage.interpolated(toFrame(x, coverage.offset.x),
                                                         toFrame(y, coverage.offset.y)) > threshold;
        }
    }
    return mask;
}

Coverage Dilate(const ShapeMask& mask, float radius) {
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    Coverage coverage;
    coverage.offset = {-margin, -margin};
    coverage.values = DistanceToShape(mask, margin);
    for (float& value : coverage.values.samples()) {
        const float distance = value;
        value = std::clamp(radius + 0.5F - distance, 0.0F, 1.0F);
    }
    return coverage;
}

Coverage Blur(const Coverage& coverage, int radius) {
    const std::vector<float> kernel = BellKernel(radius);
    Coverage blurred(coverage.bounds().inflated(radius, radius));
    std::vector<float> blurredRow(static_cast<std::size_t>(blurred.values.width()));
    for (int y = 0; y < coverage.values.height(); ++y) {
        std::ranges::fill(blurredRow, 0.0F);
        for (std::size_t tap = 0; tap < kernel.size(); ++tap) {
            AddWeighted(std::span(blurredRow).subspan(tap), coverage.values.row(y), kernel[tap]);
        }
        for (std::size_t tap = 0; tap < kernel.size(); ++tap) {
            AddWeighted(blurred.values.row(y + static_cast<int>(tap)), blurredRow, kernel[tap]);
        }
    }
    return blurred;
}

}  // namespace vindral
