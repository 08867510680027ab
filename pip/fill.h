#pragma once

#include "pip/field_image.h"

namespace vindral {

/// Fills the 8.8 rectangle `rect`. Pixels and lines that it covers in part are blended by their coverage.
void FillRect(const TargetField& field, const Rect& rect, PipPixelPair color, int opacity);

/// Fills what lies in `outer` but not in `inner` (both 8.8). Unless it is `transparent`, the ring reaches
/// under the partial pixels of `inner`, so that no background shows through the seam once `inner` is drawn.
void FillRing(const TargetField& field, const Rect& outer, const Rect& inner, PipPixelPair color,
              bool transparent, int opacity);

}  // namespace vindral
