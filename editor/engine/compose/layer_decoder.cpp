#include "editor/engine/compose/layer_decoder.h"

#include <algorithm>

#include "dv/codec.h"
#include "editor/engine/compose/field_worker.h"

namespace vindral {
namespace {

constexpr std::array kLayers = {kMainLayer, kIncomingLayer, kInsertLayer};

bool IsRender(const FrameSlot& slot, LayerIndex layer) { return layer == kMainLayer && slot.isRendered(); }

bool IsStill(const FrameSlot& slot, LayerIndex layer) {
    return slot.layers[layer].present() && slot.layers[layer].clip().source->id.isGenerated();
}

/// Whether the layer has a moving picture that no lower layer has.
bool NeedsDecoding(const FrameSlot& slot, LayerIndex layer) {
    if (IsRender(slot, layer)) return true;
    return slot.layers[layer].present() && slot.layers[layer].holder == layer && !IsStill(slot, layer);
}

ConstByteSpan FrameOf(const FrameSlot& slot, LayerIndex layer) {
    return IsRender(slot, layer) ? ConstByteSpan(slot.rendered) : slot.dvOf(layer);
}

/// Into the layer's own picture, on whichever thread calls it.
void DecodeTrackFrame(const FrameSlot& slot, LayerIndex layer, PictureView target) {
    SoftCodecDecodeDV(FrameOf(slot, layer), target);
}

}  // namespace

void DecodedLayers::Decode(const FrameSlot& slot, PictureView target) {
    const bool mainLiesOnTarget = slot.base != FrameSlot::Base::Transition;
    for (const LayerIndex layer : kLayers) {
        m_views[layer] = {};
        if (!NeedsDecoding(slot, layer)) continue;
        if (layer == kMainLayer && mainLiesOnTarget) {
            m_views[layer] = target;
        } else {
            if (!m_pictures[layer]) m_pictures[layer].emplace(target.standard);
            m_views[layer] = m_pictures[layer]->view();
        }
        DecodeTrackFrame(slot, layer, m_views[layer]);
    }
}

void LayerDecoder::Decode(const FrameSlot& slot, const Targets& targets, const DecodedLayers* ahead) {
    // The layer whose picture another one copies; a layer that is left out has none to give.
    const auto twinOf = [&](LayerIndex layer) {
        const LayerIndex holder = slot.layers[layer].holder;
        return holder != layer && targets[holder].data ? std::optional(holder) : std::nullopt;
    };

    ++m_slots;
    std::array<LayerIndex, kLayerCount> toDecode{};
    std::size_t decodes = 0;
    for (const LayerIndex layer : kLayers) {
        if (!targets[layer].data || twinOf(layer)) continue;
        const PictureView decoded = ahead ? ahead->PictureOf(layer) : PictureView{};
        if (IsStill(slot, layer)) {
            DecodeStill(layer, slot.dvOf(layer), targets[layer]);
        } else if (decoded.data) {
            if (decoded.data != targets[layer].data) Copy(decoded, targets[layer]);
        } else if (const KeptPicture* recent = RecentPictureOf(FrameOf(slot, layer))) {
            m_recentUse[static_cast<std::size_t>(recent - m_recent.data())] = m_slots;
            Copy(*recent->picture, targets[layer]);
        } else {
            toDecode[decodes++] = layer;
        }
    }
    DecodeAndKeep(slot, targets, std::span(toDecode).first(decodes));

    for (const LayerIndex layer : kLayers) {
        if (targets[layer].data && twinOf(layer)) Copy(targets[*twinOf(layer)], targets[layer]);
    }
}

void LayerDecoder::DecodeAndKeep(const FrameSlot& slot, const Targets& targets,
                                 std::span<const LayerIndex> layers) {
    const auto decode = [&](LayerIndex layer) { DecodeTrackFrame(slot, layer, targets[layer]); };
    for (std::size_t index = 0; index < layers.size(); index += 2) {
        if (index + 1 < layers.size()) {
            m_worker.RunBoth([&] { decode(layers[index]); }, [&] { decode(layers[index + 1]); });
        } else {
            decode(layers[index]);
        }
    }

    // Before any drawing changes them, in the places of the pictures shown longest ago.
    for (const LayerIndex layer : layers) {
        const auto place =
            static_cast<std::size_t>(std::ranges::min_element(m_recentUse) - m_recentUse.begin());
        m_recentUse[place] = m_slots;
        m_recent[place].keep(FrameOf(slot, layer), targets[layer]);
    }
}

const LayerDecoder::KeptPicture* LayerDecoder::RecentPictureOf(ConstByteSpan dv) const {
    const auto found =
        std::ranges::find_if(m_recent, [&](const KeptPicture& kept) { return kept.holds(dv); });
    return found == m_recent.end() ? nullptr : &*found;
}

void LayerDecoder::KeptPicture::keep(ConstByteSpan frame, ConstPictureView decoded) {
    dv.assign(frame.begin(), frame.end());
    if (!picture) picture.emplace(decoded.standard);
    Copy(decoded, *picture);
}

// A still is known by its bytes, so no edit can leave a stale picture here.
void LayerDecoder::DecodeStill(LayerIndex layer, ConstByteSpan dv, PictureView target) {
    KeptPicture& kept = m_stills[layer];
    if (!kept.picture) kept.picture.emplace(target.standard);
    if (!kept.holds(dv)) {
        kept.dv.assign(dv.begin(), dv.end());
        SoftCodecDecodeDV(dv, kept.picture->view());
    }
    Copy(kept.picture->view(), target);
}

bool LayerDecoder::HasNewStill(const FrameSlot& slot) const {
    return std::ranges::any_of(kLayers, [&](LayerIndex layer) {
        return IsStill(slot, layer) && !std::ranges::equal(slot.dvOf(layer), m_stills[layer].dv);
    });
}

}  // namespace vindral
