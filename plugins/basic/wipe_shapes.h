// The geometry of the wipes: the order in which each uncovers the picture.
#pragma once

#include <functional>
#include <vector>

#include "plugins/basic/effect_settings.h"
#include "plugins/basic/geometry.h"

namespace vindral::basic {

/// When a spot changes to the incoming picture: lower values first. Any scale will do.
using WipeShape = std::function<float(Spot)>;

/// `aspect` is the screen's width over its height.
WipeShape ShapeOf(const Stripe& stripe, float aspect);
WipeShape ShapeOf(const Box& box, float aspect);
WipeShape ShapeOf(const Circle& circle, float aspect);
WipeShape ShapeOf(const Clock& clock, float aspect);
WipeShape ShapeOf(const Block& block, float aspect);

/// The shape's value at each pixel, line by line, scaled so that the first pixel to change has 0
/// and the last 1.
std::vector<float> SampleShape(const WipeShape& shape, int width, int height);

}  // namespace vindral::basic
