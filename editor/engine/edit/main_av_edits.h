#pragma once

#include "editor/engine/edit/clip_points.h"

// Edits of the Main AV track, whose clips follow each other without gaps.

namespace vindral::edit {

/// With ripple, whatever lies past the track's old end moves back to stay behind the new clip.
bool AppendMainAvClip(EditModel& model, const Material& material);

/// A transition that led into clip `before` now leads into the new clip, shortened if need be.
bool InsertMainAvClip(EditModel& model, int before, const Material& material,
                      InsertMode mode = InsertMode::Ordinary);

/// Deletes the clip with its two transitions. With `noRipple` it is one step of a compound edit:
/// the clip goes and nothing else changes, not even the transitions' clip numbers.
bool DeleteMainAvClip(EditModel& model, int clip, bool noRipple = false);

/// With `keepRenders` the caller vouches for the renders, and transitions keep their durations as
/// far as the clips allow.
bool TrimMainAvClip(EditModel& model, int clip, int in, int out, TrimMode mode = TrimMode::Ordinary,
                    bool keepRenders = false);

/// A trim that keeps the clip's speed and, at normal speed, its renders, as holding the total length needs.
bool TrimMainAvClipWithSpeed(EditModel& model, int clip, int in, int out);

/// Moves the clip in front of clip `before`, or to kTrackEnd, and returns its new index. Moving it
/// in front of its follower swaps the two. It loses its transitions; with ripple its sound follows.
/// A transition at the target leads into the moved clip, or with `keepTransition` out of it, and
/// then lasts `transitionLength` frames.
int MoveMainAvClip(EditModel& model, int clip, int before, bool keepTransition = false,
                   int transitionLength = 0);

}  // namespace vindral::edit
