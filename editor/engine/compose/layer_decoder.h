#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "dv/picture.h"
#include "editor/engine/compose/frame_slot.h"

namespace vindral {

class CDecodeCash;

/// The pictures of one slot, decoded ahead of the compositor on any thread.
class DecodedLayers {
public:
    /// Allocates only for layers that it has not met before. The main layer of a frame without a
    /// transition is decoded straight onto `target`, the picture that the frame is to be drawn on,
    /// since the compositor draws that layer where it lies.
    void Decode(const FrameSlot& slot, PictureView target);

    /// No picture for a layer that costs the compositor no decoding. The compositor may draw on it.
    PictureView PictureOf(LayerIndex layer) const { return m_views[layer]; }

private:
    std::array<std::optional<Picture>, kLayerCount> m_pictures;
    std::array<PictureView, kLayerCount> m_views;
};

/// Decodes the layers of a frame, two at a time. A frame that two layers show is decoded once, and
/// so is a colour clip or a still for as long as it lasts. A frame that one of the last slots
/// showed, on any layer, is copied rather than decoded again: a clip at half speed, or an inset of
/// the clip beneath it a frame or two on, costs one decode a frame.
class LayerDecoder {
public:
    /// Where each layer goes; a render takes the main layer's place. No picture leaves a layer out.
    using Targets = std::array<PictureView, kLayerCount>;

    explicit LayerDecoder(CDecodeCash& worker) : m_worker(worker) {}

    void Decode(const FrameSlot& slot, const Targets& targets, const DecodedLayers* ahead);

    /// Whether the slot shows a colour clip or a still that was not in the frame decoded last.
    bool HasNewStill(const FrameSlot& slot) const;

private:
    /// A picture, known by the DV frame that it was decoded from, so that no edit can leave it stale.
    struct KeptPicture {
        Bytes dv;
        std::optional<Picture> picture;

        bool holds(ConstByteSpan frame) const { return picture && std::ranges::equal(frame, dv); }
        void keep(ConstByteSpan frame, ConstPictureView decoded);
    };

    void DecodeStill(LayerIndex layer, ConstByteSpan dv, PictureView target);
    /// The layers that only a decode can give, two at a time, kept for the slot after.
    void DecodeAndKeep(const FrameSlot& slot, const Targets& targets, std::span<const LayerIndex> layers);
    const KeptPicture* RecentPictureOf(ConstByteSpan dv) const;

    CDecodeCash& m_worker;
    std::array<KeptPicture, kLayerCount> m_stills;
    /// The pictures last decoded, as they were before any drawing; each may serve any layer. Two
    /// slots' worth, so that a layer may show what another showed two frames before.
    std::array<KeptPicture, 2 * kLayerCount> m_recent;
    std::array<std::uint64_t, 2 * kLayerCount> m_recentUse{};  ///< When each was last shown.
    std::uint64_t m_slots = 0;                                 ///< Decoded so far.
};

}  // namespace vindral
