#pragma once

#include "editor/engine/edit/clip_info.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/edit_requests.h"

// Small questions that the timeline and the jobs ask.

namespace vindral::edit {

/// Whether the frame cannot go out as the DV frame of its source, or of a transition's render.
bool NeedsCompositingAt(const EditModel& model, int frame, const CompositingTest& test);

/// Whether the Main AV clip at `frame` has no transition at its start or end. False inside one.
bool ClipEndIsFree(const EditList& list, int frame, bool atStart);

/// Whether the video clip's own effects, an inset, a key over Insert AV or a filter, draw each of
/// its pictures anew, whatever its speed.
bool DrawsEveryPicture(const Clip& clip, ClipRef ref);

/// The ClipEffectMark bits for the clip's box. A speed marks a video clip too.
int GetClipEffectMarks(const EditList& list, ClipRef clip);

std::optional<ClipInfo> GetClipInfo(const EditList& list, ClipRef clip);
std::optional<ClipInfo> GetClipInfo(const EditList& list, const std::optional<ClipHit>& hit);

/// The time codes of the clip's box, for a source whose first frame has `timecodeBase`.
ClipDisplayInfo GetClipDisplayInfo(const EditModel& model, const Clip& clip, int timecodeBase);

}  // namespace vindral::edit
