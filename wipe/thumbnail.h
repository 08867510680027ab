// A pattern's thumbnail is a frame of its effect, so the two cannot disagree.
#pragma once

#include <array>

#include "dv/color.h"
#include "platform/geometry.h"
#include "wipe/built_in_patterns.h"

namespace vindral {

constexpr Size kThumbnailSize{54, 41};

/// Short of the middle, where a pattern and its reverse can look alike.
constexpr float kThumbnailProgress = 0.36F;

/// Line by line, from the top.
using Thumbnail = std::array<Rgb, kThumbnailSize.width * kThumbnailSize.height>;

/// Shows the outgoing sample picture alone when the pattern's matte is missing.
Thumbnail DrawThumbnail(const WipePattern& pattern);

}  // namespace vindral
