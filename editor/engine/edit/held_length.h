#pragma once

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/edit_requests.h"

// "Fix total frames": the clips make up for what a transition overlaps, with source frames that
// were not in use, so that nothing behind it moves.
//
//   |   A   |   B   |   ->   |   A   :++|          (here all of them come from A)
//                                    |xx|  B |

namespace vindral::edit {

/// A transition's duration, and the frames that its two clips gain (or lose) to hold the length.
struct HeldChange {
    int duration = 0;
    /// The clip that the A side ends in. Where the A side takes several clips, the earlier ones lie
    /// wholly under the transition or in front of it, and a change of their out points would move
    /// what is shown before the transition.
    int aClip = 0;
    int tailGain = 0;
    int bClip = 0;
    int headGain = 0;
};

/// These limit the duration to the frames that the sources can spare, which may leave 0.
HeldChange PlanHeldCreation(const EditModel& model, const NewTransition& request, int duration);
HeldChange PlanHeldResize(const EditModel& model, int transition, int duration);
HeldChange PlanHeldDeletion(const EditModel& model, int transition);

/// Moves the edit points of the two clips.
void MoveEditPoints(EditModel& model, const HeldChange& change);

}  // namespace vindral::edit
