#include "editor/engine/compose/frame_looks.h"

#include "editor/engine/compose/edit_preview.h"
#include "editor/engine/compose/picture_operations.h"

namespace vindral {

FrameLooks::FrameLooks(const FrameSlot& slot, const EditPreview& preview)
    : m_slot(slot), m_edited(preview.Look()) {}

const CClipFxParam& FrameLooks::fx(LayerIndex layer) const {
    return isPreviewed(layer) ? m_edited->fx : m_slot.layers[layer].clip().fx;
}

const CClipFilterParam& FrameLooks::videoFilters(LayerIndex layer) const {
    return isPreviewed(layer) ? m_edited->videoFilters : m_slot.layers[layer].clip().videoFilters;
}

bool FrameLooks::isPreviewed(LayerIndex layer) const {
    return m_edited && m_slot.layers[layer].present() && m_slot.layers[layer].hit.ref == m_edited->ref;
}

bool FrameLooks::insertHidesMainAv() const {
    return m_slot.layers[kInsertLayer].present() && !fx(kInsertLayer).isActive();
}

bool FrameLooks::isPlain() const {
    // A key on a Main AV clip has nothing to show through, and is not applied.
    const auto isUnchanged = [this](LayerIndex layer) {
        return KeepsStoredPicture(m_slot.layers[layer].shown) && !fx(layer).hasPip() &&
               videoFilters(layer).IsEmpty();
    };
    if (m_slot.layers[kInsertLayer].present()) return insertHidesMainAv() && isUnchanged(kInsertLayer);
    if (m_slot.base == FrameSlot::Base::Clip) return isUnchanged(kMainLayer);
    return m_slot.base != FrameSlot::Base::Transition;
}

}  // namespace vindral
