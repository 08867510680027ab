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

}  // namespace

void DecodedLayers::Decode(const FrameSlot& slot, Standard standard) {
    for (const LayerIndex layer : kLayers) {
        m_views[layer] = {};
        if (!NeedsDecoding(slot, layer)) continue;
        if (!m_pictures[layer]) m_pictures[layer].emplace(standard);
        SoftCodecDecodeDV(FrameOf(slot, layer), m_pictures[layer]->view());
        m_views[layer] = m_pictures[layer]->view();
    }
}

void LayerDecoder::Decode(const FrameSlot& slot, const Targets& targets, const DecodedLayers* ahead) {
    // The layer whose picture another one copies; a layer that is left out has none to give.
    const auto twinOf = [&](LayerIndex layer) {
        const LayerIndex holder = slot.layers[layer].holder;
        return holder != layer && targets[holder].data ? std::optional(holder) : std::nullopt;
    };
    const auto decode = [&](LayerIndex layer) { SoftCodecDecodeDV(FrameOf(slot, layer), targets[layer]); };

    std::optional<LayerIndex> waiting;
    for (const LayerIndex layer : kLayers) {
        if (!targets[layer].data || twinOf(layer)) continue;
        if (IsStill(slot, layer)) {
            DecodeStill(layer, slot.dvOf(layer), targets[layer]);
        } else if (const PictureView decoded = ahead ? ahead->PictureOf(layer) : PictureView{};
                   decoded.data) {
            if (decoded.data != targets[layer].data) Copy(decoded, targets[layer]);
        } else if (waiting) {
            m_worker.RunBoth([&] { decode(*waiting); }, [&] { decode(layer); });
            waiting.reset();
        } else {
            waiting = layer;
        }
    }
    if (waiting) decode(*waiting);

    for (const LayerIndex layer : kLayers) {
        if (targets[layer].data && twinOf(layer)) Copy(targets[*twinOf(layer)], targets[layer]);
    }
}

// A still is known by its bytes, so no edit can leave a stale picture here.
void LayerDecoder::DecodeStill(LayerIndex layer, ConstByteSpan dv, PictureView target) {
    KeptStill& kept = m_stills[layer];
    if (!kept.picture) kept.picture.emplace(target.standard);
    if (!std::ranges::equal(dv, kept.dv)) {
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
