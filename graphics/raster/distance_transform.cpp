#include "graphics/raster/distance_transform.h"

#include <cmath>
#include <limits>

// The transform is separable: first the distance along each column of the mask, then the lower envelope of
// the parabolas that those distances make along each row. The shape is read at the mask's resolution but
// distances are only taken at the centres of frame pixels, which gives subpixel accuracy at a fraction of the
// cost.

namespace vindral {
namespace {

constexpr float kFar = 1e6F;

/// The centre of a frame pixel in mask coordinates, where sample centres are whole numbers.
float CenterInMask(int pixel, int supersampling) {
    return (static_cast<float>(pixel) + 0.5F) * static_cast<float>(supersampling) - 0.5F;
}

enum class Sweep { Down = 1, Up = -1 };

/// Lowers each of `distances` to that of the nearest inside sample which the sweep has passed in its column.
void SweepColumns(const ShapeMask& mask, int margin, Sweep sweep, Plane<float>& distances) {
    const int step = static_cast<int>(sweep);
    const auto startOf = [&](int count) { return sweep == Sweep::Down ? 0 : count - 1; };
    std::vector<float> lastInside(static_cast<std::size_t>(mask.inside.width()), kFar);
    int line = startOf(mask.inside.height());
    for (int y = startOf(distances.height()); distances.contains(0, y); y += step) {
        const float center = CenterInMask(y - margin, mask.supersampling);
        const auto isPassed = [&] {
            return (center - static_cast<float>(line)) * static_cast<float>(step) >= 0;
        };
        for (; mask.inside.contains(0, line) && isPassed(); line += step) {
            std::ranges::transform(mask.inside.row(line), lastInside, lastInside.begin(),
                                   [here = static_cast<float>(line)](std::uint8_t inside, float last) {
                                       return inside ? here : last;
                                   });
        }
        std::ranges::transform(
            distances.row(y), lastInside, distances.row(y).begin(),
            [center](float best, float last) { return std::min(best, std::abs(center - last)); });
    }
}

/// The squared distance to the nearest inside sample of one column, as a function of x.
struct Parabola {
    double column = 0;
    double squaredHeight = 0;
    /// Where it takes over from the one before.
    double lowestFrom = -std::numeric_limits<double>::infinity();

    double at(double x) const { return (x - column) * (x - column) + squaredHeight; }
    double crossing(const Parabola& left) const {
        return (at(0) - left.at(0)) / (2 * (column - left.column));
    }
};

void BuildLowerEnvelope(std::span<const float> heights, float reach, std::vector<Parabola>& envelope) {
    envelope.clear();
    for (std::size_t column = 0; column < heights.size(); ++column) {
        const double height = heights[column];
        if (height > reach) continue;
        Parabola parabola{static_cast<double>(column), height * height};
        while (!envelope.empty()) {
            parabola.lowestFrom = parabola.crossing(envelope.back());
            if (parabola.lowestFrom > envelope.back().lowestFrom) break;
            envelope.pop_back();
        }
        envelope.push_back(parabola);
    }
}

}  // namespace

Plane<float> DistanceToShape(const ShapeMask& mask, int margin) {
    const int factor = mask.supersampling;
    Plane<float> distances(mask.width() + 2 * margin, mask.height() + 2 * margin, kFar);
    Plane<float> columnDistances(mask.inside.width(), distances.height(), kFar);
    SweepColumns(mask, margin, Sweep::Down, columnDistances);
    SweepColumns(mask, margin, Sweep::Up, columnDistances);

    std::vector<Parabola> envelope;
    for (int y = 0; y < distances.height(); ++y) {
        BuildLowerEnvelope(columnDistances.row(y), static_cast<float>((margin + 1) * factor), envelope);
        auto nearest = envelope.begin();
        for (int x = 0; x < distances.width() && !envelope.empty(); ++x) {
            const double center = CenterInMask(x - margin, factor);
            while (nearest + 1 != envelope.end() && nearest[1].lowestFrom < center) {
                ++nearest;
            }
            // The outline lies half a sample beyond the centre of the outermost inside sample.
            const double toOutline = std::sqrt(nearest->at(center)) - 0.5;
            distances.at(x, y) = static_cast<float>(std::max(toOutline, 0.0) / factor);
        }
    }
    return distances;
}

}  // namespace vindral
