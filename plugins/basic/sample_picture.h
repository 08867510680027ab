#pragma once

#include "plugins/api/effect_api.h"

namespace vindral::basic {

/// Draws what thumbnails and previews show where there is no footage: a dark "A" for the outgoing
/// side, a light "B" for the incoming one. The letters tell a picture that moves from one that is
/// uncovered.
void DrawSamplePicture(int side, const EffectImageDesc& picture);

}  // namespace vindral::basic
