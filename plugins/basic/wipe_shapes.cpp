#include "plugins/basic/wipe_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vindral::basic {
namespace {

constexpr float kDegreesPerTurn = 360;

/// A cell's place on a path that runs along the rows and turns round at the end of each.
///
///   0 1 2 3
///   7 6 5 4
int PlaceOnSnake(int column, int row, int columns) {
    return row * columns + (row % 2 == 0 ? column : columns - 1 - column);
}

/// A cell's place on a path that winds inward, ring by ring.
///
///   0  1  2 3
///   9 10 11 4
///   8  7  6 5
int PlaceOnSpiral(int column, int row, int columns, int rows) {
    const int ring = std::min({column, row, columns - 1 - column, rows - 1 - row});
    const int width = columns - 2 * ring;
    const int height = rows - 2 * ring;
    const int outside = columns * rows - width * height;
    const int steps = (column - ring) + (row - ring);
    const bool onTopOrRight = row == ring || column - ring == width - 1;
    return outside + (onTopOrRight ? steps : 2 * (width + height - 2) - steps);
}

}  // namespace

WipeShape ShapeOf(const Stripe& stripe, float /*aspect*/) {
    const float radians = static_cast<float>(stripe.angle) / kDegreesPerTurn * 2 * std::numbers::pi_v<float>;
    const Spot travel{std::cos(radians), std::sin(radians)};
    return [travel, mode = stripe.mode](Spot spot) {
        const float pastCentre = (spot.x - 0.5F) * travel.x + (spot.y - 0.5F) * travel.y;
        return mode == StripeMode::FromCentre ? std::abs(pastCentre) : pastCentre;
    };
}

WipeShape ShapeOf(const Box& box, float /*aspect*/) {
    const Spot anchor = SpotOf(box.anchor);
    // Measured against the farthest edge each way, so that all sides arrive together.
    const Spot reach{std::max(anchor.x, 1 - anchor.x), std::max(anchor.y, 1 - anchor.y)};
    return [anchor, reach, reverse = box.reverse](Spot spot) {
        const float distance =
            BoxDistance({}, {(spot.x - anchor.x) / reach.x, (spot.y - anchor.y) / reach.y});
        return reverse ? -distance : distance;
    };
}

WipeShape ShapeOf(const Circle& circle, float aspect) {
    const Spot centre{static_cast<float>(circle.centreX) / 100, static_cast<float>(circle.centreY) / 100};
    return [centre, aspect, reverse = circle.reverse](Spot spot) {
        const float distance = ScreenDistance(centre, spot, aspect);
        return reverse ? -distance : distance;
    };
}

WipeShape ShapeOf(const Clock& clock, float aspect) {
    const float start = static_cast<float>(clock.startAngle) / kDegreesPerTurn;
    return [clock, aspect, start, pivot = SpotOf(clock.pivot)](Spot spot) {
        const float bearing = ScreenBearing(pivot, spot, aspect) - start;
        const float pastHand = Fraction(bearing * static_cast<float>(clock.hands));
        if (clock.turn == Turn::BothWays) {
            return std::min(pastHand, 1 - pastHand);
        }
        return clock.turn == Turn::Clockwise ? pastHand : 1 - pastHand;
    };
}

WipeShape ShapeOf(const Block& block, float /*aspect*/) {
    return [block, corner = SpotOf(block.corner)](Spot spot) {
        const int column = CellAt(std::abs(spot.x - corner.x), block.columns);
        const int row = CellAt(std::abs(spot.y - corner.y), block.rows);
        if (block.order == BlockOrder::Spiral) {
            return static_cast<float>(PlaceOnSpiral(column, row, block.columns, block.rows));
        }
        return static_cast<float>(block.order == BlockOrder::Rows ? PlaceOnSnake(column, row, block.columns)
                                                                  : PlaceOnSnake(row, column, block.rows));
    };
}

std::vector<float> SampleShape(const WipeShape& shape, int width, int height) {
    // The centres of the columns are the same on every line: dividing once for each column, not
    // once for each pixel, gives the same values.
    std::vector<float> columns(width);
    for (int column = 0; column < width; ++column) columns[column] = PixelCentre(column, 0, width, height).x;
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(width) * height);
    for (int line = 0; line < height; ++line) {
        const float y = PixelCentre(0, line, width, height).y;
        for (const float x : columns) values.push_back(shape({x, y}));
    }
    const auto [first, last] = std::ranges::minmax(values);
    for (float& value : values) {
        // A shape that is the same everywhere is a cut in the middle.
        value = last > first ? (value - first) / (last - first) : 0.5F;
    }
    return values;
}

}  // namespace vindral::basic
