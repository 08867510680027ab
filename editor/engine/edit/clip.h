#pragma once

#include "dv/frame_range.h"
#include "editor/engine/edit/audio_level.h"
#include "editor/engine/edit/clip_filter_param.h"
#include "editor/engine/edit/clip_fx_param.h"
#include "editor/engine/edit/source.h"

namespace vindral {

/// One clip of any row. Ex Audio clips leave `fx` and `videoFilters` empty.
///
/// A *position* in a clip is counted like its in point, one for each timeline frame. At normal
/// speed it is the source frame; MapClipFrameToSource gives the source frame at any speed.
struct Clip {
    std::shared_ptr<Source> source;
    int in = 0;
    int length = 1;  ///< On the timeline; at least 1.
    int start = 0;   ///< First timeline frame. On Main AV it is derived by EditList::Relayout.
    int roll = 0;    ///< Main AV only, derived: 0 on lane A, 1 on lane B.
    CAviAudioLevel attr;
    CClipFxParam fx;
    CClipFilterParam videoFilters;
    CClipFilterParam audioFilters;

    /// The last position.
    int out() const { return in + length - 1; }
    FrameRange range() const { return {start, length}; }
    int positionAt(int timelineFrame) const { return in + timelineFrame - start; }
    int timelineFrameOf(int position) const { return start + position - in; }
    int levelAt(int position) const { return attr.GetLevelAt(position, in, out()); }
    bool hasNormalSpeed() const { return attr.speed == kNormalSpeed; }
    /// Whether the clip has a video effect of its own, a speed change included. A clip that runs
    /// faster keeps its stored pictures all the same (KeepsStoredPicture).
    bool hasVideoEffects() const { return fx.isActive() || !hasNormalSpeed() || !videoFilters.IsEmpty(); }
};

/// The source frame that a clip shows at some position.
struct SourceFrame {
    int frame = 0;
    /// 0 at normal speed, otherwise a FrameShare: whether a neighbouring position shows it too.
    int shareClass = 0;
    int speed = kNormalSpeed;
};

SourceFrame MapClipFrameToSource(const Clip& clip, int position);

}  // namespace vindral
