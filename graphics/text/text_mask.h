#pragma once

#include <optional>

#include "graphics/raster/coverage.h"

class QPainterPath;
class QRect;

namespace vindral {

/// The part of `outline` within `area` as a mask; nothing for an area that the raster can't hold. The
/// supersampling is limited to 1 to 16, and lowered as far as a large area needs.
std::optional<ShapeMask> DrawMask(const QPainterPath& outline, const QRect& area, int supersampling);

}  // namespace vindral
