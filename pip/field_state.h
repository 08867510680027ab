#pragma once

#include "pip/color.h"
#include "platform/geometry.h"

namespace vindral {

/// What the inset looks like in one field. Lengths are 16.16 pixels and lines.
struct PipFieldState {
    Rect rect;
    bool transparent = false;
    int transparentRatio = 0;  ///< Percent.
    bool edgeEnable = false;
    int edgeWidth = 0;
    PipColor edgeColor = 0;
    int opacity = 0;  ///< 0..256.
    bool shadowEnable = false;
    Point shadowOffset;
    PipColor shadowColor = 0;
    bool shadowTransparent = false;
    int shadowRatio = 0;          ///< Percent.
    int shadowOpacityFactor = 0;  ///< 0..256, on top of `opacity`.
};

}  // namespace vindral
