#pragma once

#include "pip/field_image.h"

namespace vindral {

/// Scales `sourceRect` into `targetRect` (both 8.8) by averaging luma over each pixel's footprint, and blends
/// the partly covered border. It never enlarges. An opacity of 255 already counts as opaque.
void ScaleQuality(const TargetField& target, const Rect& targetRect, const SourceField& source,
                  const Rect& sourceRect, int opacity);

/// Scales `sourceRect` into `targetRect` (both whole pixels) by picking the nearest pixel.
void ScaleNearest(const TargetField& target, const Rect& targetRect, const SourceField& source,
                  const Rect& sourceRect, int opacity);

/// `ScaleNearest` without blending.
void CopyNearest(const TargetField& target, const Rect& targetRect, const SourceField& source,
                 const Rect& sourceRect);

}  // namespace vindral
