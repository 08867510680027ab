#pragma once

#include "editor/engine/edit/edit_model.h"

// Moving a group swaps two neighbouring stretches of every track: the group, and what lies
// between it and the target.
//
//   | a |[ group ]| b | c | d |   ->   | a | b | c |[ group ]| d |
//                         ^ target

namespace vindral::edit {

struct GroupMove {
    enum class Outcome {
        Moved,
        Unchanged,  ///< The target is where the group is.
        Refused,    ///< The move would divide a clip, a title or a transition.
    };

    Outcome outcome = Outcome::Unchanged;
    int start = 0;  ///< Of the group, once it has moved.
};

/// Puts the group in front of the Main AV clip, chain of transitions or group at `targetFrame`.
/// Dropped at its own end, it goes one of these further.
GroupMove MoveGroup(EditModel& model, int group, int targetFrame);

}  // namespace vindral::edit
