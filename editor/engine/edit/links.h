#pragma once

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/edit_requests.h"

// Links tie a video clip to the one or two Ex Audio clips made from its sound.
//
//        V            V's links name A1 and A2. The first link of each names V,
//       / \           the second link names the other. A1 and A2 lie on different
//     A1 - A2         tracks, so a link back is found by its row.

namespace vindral::edit {

/// Two unset links when there is no such clip.
std::array<ClipRef, 2> GetClipLinks(const EditList& list, ClipRef clip);
bool HasAudioLink(const EditList& list, ClipRef clip);
/// Whether the link names a clip of a suitable row, which names `clip` in return.
bool IsLinkMutual(const EditList& list, ClipRef clip, int link);

/// Makes all links between these clips, after ending those they had.
bool LinkAudio(EditList& list, ClipRef video, ClipRef audio, ClipRef secondAudio = {});
/// Ends the clip's links, in both directions.
void UnlinkClip(EditList& list, ClipRef clip);
/// Ends the clip's links and deletes the sound that it leaves behind, or, when linked sound does
/// not follow its clips, only frees that from the video clip.
void DropLinkedClips(EditModel& model, ClipRef clip);
/// Hands the links over to the clip that takes this one's place.
void MoveClipLinks(EditList& list, ClipRef from, ClipRef to);
/// After the clips of a row have changed columns from `firstCol` on: tells their partners.
void FixLinksFromCol(EditList& list, int row, int firstCol);

/// Gives the clip's linked sound the same edit. The sound of a Main AV clip then stands in the
/// linked-clip cache, so that the ripple of the clip's own edit leaves it alone.
void ApplyEditToLinkedAudio(EditModel& model, ClipRef clip, const ClipDeltas& deltas, bool resort);
void FitLinkedAudioBetweenNeighbours(EditModel& model, ClipRef clip);

void CacheClipLinks(EditModel& model, ClipRef clip);
void ResetLinkedClipCache(EditModel& model);
/// Whether the clip stands in the linked-clip cache.
bool HasMovedAlready(const EditModel& model, ClipRef sound);

}  // namespace vindral::edit
