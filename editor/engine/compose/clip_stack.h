#pragma once

#include <optional>

#include "editor/engine/compose/frame_looks.h"
#include "editor/engine/compose/layer_decoder.h"

namespace vindral {

struct Composition;

/// Draws the clips of a frame. Each goes through the same steps: decode, slow down, fill the
/// background, filter, inset.
class ClipStack {
public:
    ClipStack(Composition& composition, CDecodeCash& worker);

    void Draw(const FrameLooks& looks, PictureView picture, DecodedLayers* decoded);

    bool HasNewStill(const FrameSlot& slot) const { return m_decoder.HasNewStill(slot); }

private:
    /// Made, black, at its first use: a frame of a save, whose layers were decoded ahead, needs none
    /// of them unless an inset or a filter draws on it.
    class SparePicture {
    public:
        explicit SparePicture(Standard standard) : m_standard(standard) {}
        PictureView view() { return m_picture ? m_picture->view() : m_picture.emplace(m_standard).view(); }

    private:
        Standard m_standard;
        std::optional<Picture> m_picture;
    };

    void DrawMainAv(const FrameLooks& looks, const LayerDecoder::Targets& pictures, PictureView target);
    PictureView DrawMainClip(const FrameLooks& looks, LayerIndex layer, PictureView picture,
                             SparePicture& canvas);
    void PrepareInsertClip(const FrameLooks& looks, PictureView picture);
    void LayInsertClipOver(const FrameLooks& looks, PictureView insert, PictureView target);
    void Filter(const FrameLooks& looks, LayerIndex layer, PictureView picture);

    Composition& m_composition;
    CDecodeCash& m_worker;
    LayerDecoder m_decoder;

    std::array<SparePicture, kLayerCount> m_pictures;
    SparePicture m_canvasA;
    SparePicture m_canvasB;
    SparePicture m_scratch;
};

}  // namespace vindral
