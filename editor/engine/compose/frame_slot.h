#pragma once

#include <array>
#include <optional>

#include "dv/timecode.h"
#include "editor/engine/compose/mix_kernels.h"
#include "editor/engine/edit/edit_list.h"

namespace vindral {

/// The places of the clips in a frame, from the bottom up.
enum LayerIndex {
    kMainLayer,      ///< The Main AV clip; in a transition, the outgoing one.
    kIncomingLayer,  ///< Only in a transition.
    kInsertLayer,
    kLayerCount,
};

/// One clip's part in a frame.
struct ClipLayer {
    ClipHit hit;  ///< Without a clip, the layer is empty.
    SourceFrame shown;
    std::optional<Timecode> timecode;
    /// The layer that holds the DV frame: this one, or a lower one that shows the same.
    LayerIndex holder = kMainLayer;
    Bytes dv;

    bool present() const { return hit.clip != nullptr; }
    const Clip& clip() const { return *hit.clip; }
    int frameInClip() const { return hit.position - hit.clip->in; }
};

/// All that was read from files for one timeline frame. It points at clips, so an edit ends its
/// life. Reading into it again allocates nothing.
struct FrameSlot {
    /// What lies under the Insert AV clip and the titles.
    enum class Base {
        Black,  ///< Also when the Insert AV clip hides it.
        Clip,
        Transition,
        RenderedTransition,
        RenderedSegment,  ///< It holds the Insert AV clip too, and as a rule the titles.
    };

    int frame = 0;
    Base base = Base::Black;
    int transition = kNone;
    std::array<ClipLayer, kLayerCount> layers;
    Bytes rendered;  ///< The DV frame of the two rendered bases.
    /// A source that could not be read, so that its layer is black or its track silent.
    const Source* unreadable = nullptr;
    PeakLevels peaks;  ///< For the level meter; whoever mixes the frame's sound sets them.

    bool isRendered() const { return base == Base::RenderedTransition || base == Base::RenderedSegment; }
    ConstByteSpan dvOf(LayerIndex layer) const { return layers[layers[layer].holder].dv; }

    /// That of Insert AV, otherwise of the clip on lane B, otherwise of the one on lane A.
    std::optional<Timecode> sourceTimecode() const;
};

}  // namespace vindral
