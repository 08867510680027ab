#pragma once

#include "editor/engine/edit/edit_list.h"
#include "editor/engine/edit/edit_requests.h"

// The sound of a transition is nothing but two fades in its clips' level envelopes.
//
//   A  ----------o.
//                  '.       A ends, and B begins, at level 0; each has a point at the
//   B            .'  o----  other end of the transition.

namespace vindral::edit {

/// Lays the fades. Does nothing for a transition of fewer than three frames.
void SetTransitionAudioFade(EditList& list, int transition, const Crossfade& fade);

/// Takes the fades out and returns them, to be laid again once the transition has changed.
Crossfade LiftCrossfade(EditList& list, int transition);

/// Takes the fades out for good. A clip that was silent apart from its fade stays silent.
void RemoveCrossfade(EditList& list, int transition);

}  // namespace vindral::edit
