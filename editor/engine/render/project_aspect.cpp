#include "editor/engine/render/project_aspect.h"

#include "dv/vaux.h"
#include "editor/engine/compose/picture_operations.h"
#include "editor/engine/edit/clip.h"
#include "editor/engine/edit/model_queries.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/shared_state.h"

namespace vindral {

void MarkProjectAspect(ByteSpan dv, Standard standard) {
    if (IsWideEditMode()) SetFrameWide(dv, standard);
}

namespace {

/// Whether the clip's speed leaves any of its pictures as stored. Slow motion may show some source
/// frames once and others twice, so each position is asked.
bool KeepsSomeStoredPicture(const Clip& clip) {
    for (int position = clip.in; position <= clip.out(); ++position) {
        if (KeepsStoredPicture(MapClipFrameToSource(clip, position))) return true;
    }
    return false;
}

}  // namespace

bool StopsASaveByItsAspect(const EditList& list, ClipRef ref) {
    const Clip* clip = ref.isVideo() ? list.FindClip(ref) : nullptr;
    const bool isCopied = clip && !edit::DrawsEveryPicture(*clip, ref) && KeepsSomeStoredPicture(*clip);
    return isCopied && !IsWideEditMode() && clip->source->reader->IsWideScreen();
}

}  // namespace vindral
