#pragma once

#include "graphics/raster/coverage.h"

namespace vindral {

/// The Euclidean distance, in frame pixels, from the centre of each frame pixel to the shape; about 0 inside
/// it. The plane reaches `margin` pixels beyond the mask on every side. Distances above `margin` are only
/// known to be above it.
Plane<float> DistanceToShape(const ShapeMask& mask, int margin);

}  // namespace vindral
