#pragma once

#include "editor/engine/edit/clip_info.h"
#include "editor/engine/edit/edit_model.h"

// Linked clips are in sync when they play the same source frame at the same time and speed.

namespace vindral::edit {

bool IsAudioInSyncWithLink(const EditList& list, ClipRef audio, ClipRef partner);
/// With the partner of its first link.
bool IsLinkedAudioInSync(const EditList& list, ClipRef clip);

/// For the sound that link 1 or 2 of a video clip names; nothing when it is out of sync.
std::optional<LinkSyncOffsets> GetLinkSyncOffsets(const EditModel& model, ClipRef video, int link);

/// Slips the sound inside its source, and gives it its video clip's speed, until the two are in
/// sync; then the video clip's other sound. Its place on the timeline stays.
void SyncLinkedAudio(EditModel& model, ClipRef audio, bool skipSibling = false);
/// Syncs every linked sound, or only the speed-changed ones if the settings let sound follow.
void ResyncAllLinkedAudio(EditModel& model, bool all);

/// Checks what the editors leave to their caller, who undoes the edit when the answer is no: that
/// no Ex Audio clips overlap, that groups still hold whole items, and that transitions fit.
TimelineCheck ValidateTimeline(EditModel& model, bool resync);

}  // namespace vindral::edit
