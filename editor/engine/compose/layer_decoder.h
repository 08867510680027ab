#pragma once

#include <array>
#include <optional>

#include "dv/picture.h"
#include "editor/engine/compose/frame_slot.h"

namespace vindral {

class CDecodeCash;

/// The pictures of one slot, decoded ahead of the compositor on any thread.
class DecodedLayers {
public:
    /// Allocates only for layers that it has not met before.
    void Decode(const FrameSlot& slot, Standard standard);

    /// No picture for a layer that costs the compositor no decoding. The compositor may draw on it.
    PictureView PictureOf(LayerIndex layer) const { return m_views[layer]; }

private:
    std::array<std::optional<Picture>, kLayerCount> m_pictures;
    std::array<PictureView, kLayerCount> m_views;
};

/// Decodes the layers of a frame, two at a time. A frame that two layers show is decoded once, and
/// so is a colour clip or a still for as long as it lasts.
class LayerDecoder {
public:
    /// Where each layer goes; a render takes the main layer's place. No picture leaves a layer out.
    using Targets = std::array<PictureView, kLayerCount>;

    explicit LayerDecoder(CDecodeCash& worker) : m_worker(worker) {}

    void Decode(const FrameSlot& slot, const Targets& targets, const DecodedLayers* ahead);

    /// Whether the slot shows a colour clip or a still that was not in the frame decoded last.
    bool HasNewStill(const FrameSlot& slot) const;

private:
    struct KeptStill {
        Bytes dv;
        std::optional<Picture> picture;
    };

    void DecodeStill(LayerIndex layer, ConstByteSpan dv, PictureView target);

    CDecodeCash& m_worker;
    std::array<KeptStill, kLayerCount> m_stills;
};

}  // namespace vindral
