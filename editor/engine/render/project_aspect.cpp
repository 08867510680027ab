#include "editor/engine/render/project_aspect.h"

#include "dv/vaux.h"
#include "editor/engine/edit/model_queries.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/shared_state.h"

namespace vindral {

void MarkProjectAspect(ByteSpan dv, Standard standard) {
    if (IsWideEditMode()) SetFrameWide(dv, standard);
}

bool StopsASaveByItsAspect(const EditList& list, ClipRef ref) {
    const Clip* clip = ref.isVideo() ? list.FindClip(ref) : nullptr;
    const bool isCopied = clip && (edit::GetClipEffectMarks(list, ref) & kVideoEffectMark) == 0;
    return isCopied && !IsWideEditMode() && clip->source->reader->IsWideScreen();
}

}  // namespace vindral
