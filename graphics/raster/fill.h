#pragma once

#include "graphics/raster/coverage.h"
#include "graphics/raster/element.h"
#include "graphics/raster/style.h"

namespace vindral {

/// The covered pixels painted with `fill`. A gradient runs across what is covered, a diagonal one corner to
/// corner.
RasterElement PaintCoverage(const Coverage& coverage, const RasterFill& fill);

/// An opaque rectangle painted with `fill`.
RasterElement PaintRectangle(int width, int height, const RasterFill& fill);

}  // namespace vindral
