#pragma once

#include "dv/standard.h"
#include "editor/engine/edit/edit_list.h"
#include "platform/bytes.h"

// A file holds pictures of one aspect, 4:3 or 16:9.
//
// A save marks every frame of a 16:9 project 16:9, and encodes each frame that it composes in the
// project's aspect. Only a frame copied as it is keeps its own: one of 16:9 in a 4:3 project, where
// the save stops.

namespace vindral {

/// Marks a timeline frame 16:9 while the project is edited that way.
void MarkProjectAspect(ByteSpan dv, Standard standard);

/// Whether a save would stop at the clip's frames: 16:9 in a 4:3 project, and copied as they are,
/// wherever no transition or title lies over them, since the clip has no effect of its own and its
/// speed leaves some of its pictures as stored.
bool StopsASaveByItsAspect(const EditList& list, ClipRef clip);

}  // namespace vindral
