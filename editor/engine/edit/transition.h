#pragma once

#include "dv/frame_range.h"
#include "editor/engine/edit/kept_render.h"

namespace vindral {

class CEffectParam;

enum class TransitionSide { A, B };

/// Overlaps the Main AV clips on the two sides of a cut, so that the track gets shorter.
///
///     |   A   |   B   |   ->   |   A   |
///                                   |xx|  B   |
///
/// The cut and the duration say everything. Either side may run over several clips.
struct Transition {
    int bClip = 1;     ///< The clip behind the cut.
    int duration = 1;  ///< At least 1.
    /// The side that the frames inside belong to, for picking and for plain output.
    TransitionSide shownSide = TransitionSide::B;
    std::shared_ptr<CEffectParam> effect;
    KeptRender render;

    // Derived by EditList::Relayout.
    int firstClip = 0;  ///< The clip in which the transition starts.
    int offset = 0;     ///< Frames of that clip in front of the transition.
    int start = 0;      ///< First timeline frame; the B clip starts here too.

    FrameRange range() const { return {start, duration}; }
};

}  // namespace vindral
