#pragma once

#include <memory>

#include "editor/engine/compose/frame_slot.h"

namespace vindral {

struct ClipLook;
class EditPreview;

/// A slot's layers with the parameters that hold for them in one frame: those of the clips, or a
/// dialog's copy.
class FrameLooks {
public:
    FrameLooks(const FrameSlot& slot, const EditPreview& preview);

    const FrameSlot& slot() const { return m_slot; }
    /// The layer must be present for these two.
    const CClipFxParam& fx(LayerIndex layer) const;
    const CClipFilterParam& videoFilters(LayerIndex layer) const;

    /// Whether the layer's clip is being edited.
    bool isPreviewed(LayerIndex layer) const;
    /// An Insert AV clip that is neither inset nor keyed covers all below it.
    bool insertHidesMainAv() const;
    /// Whether the clips' picture is just what one DV frame decodes to.
    bool isPlain() const;

private:
    const FrameSlot& m_slot;
    std::shared_ptr<const ClipLook> m_edited;
};

}  // namespace vindral
