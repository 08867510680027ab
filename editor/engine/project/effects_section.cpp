#include "editor/engine/project/sections.h"

namespace vindral::project {

void SerializeClipEffects(Archive& archive, EditList& list, const Plugins& plugins) {
    for (int row = 0; row < kClipRows; ++row) {
        for (Clip& clip : list.Row(row)) {
            if (ClipRef{row, 0}.isVideo()) {
                archive.IsStoring() ? clip.fx.Store(archive) : clip.fx.Load(archive);
                clip.videoFilters.SerializeFilters(archive, plugins.videoFilters);
            }
            clip.audioFilters.SerializeFilters(archive, plugins.audioFilters);
        }
    }
}

}  // namespace vindral::project
