#pragma once

#include <cstdint>

#include "pip/fixed_point.h"
#include "pip/geometry.h"

namespace vindral {

class CPipModel;

/// A field of the clip: its length and position count fields; parity 0 is the even lines.
struct PipFieldTime {
    int length = 0;
    int position = 0;
    int parity = 0;
};

/// The ways in which the rendering exports differ.
struct PipRenderOptions {
    bool fitSafeArea = false;    ///< An inset larger than the safe area shrinks about its centre.
    bool ignoreOpacity = false;  ///< Everything is drawn opaque.
    /// Edge and shadow are drawn with all bits set, in place of their colours.
    bool maskDecorations = false;
    int opacityScale = kOpaque;
};

/// Where `fitSafeArea` puts an inset. Both rectangles are 16.16.
Rect FittedToSafeArea(const Rect& inset, const PipGeometry& geometry);

/// Draws the shadow, the edge and the inset of one field: from `frameB` into `frameA`, or the other way round
/// when the model is reversed. Two threads may draw the two fields of a frame at once.
void RenderField(std::uint8_t* frameA, std::uint8_t* frameB, const CPipModel& model,
                 const PipGeometry& geometry, PipFieldTime time, const PipRenderOptions& options);

}  // namespace vindral
