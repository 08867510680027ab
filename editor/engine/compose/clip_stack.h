#pragma once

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
    void DrawMainAv(const FrameLooks& looks, const LayerDecoder::Targets& pictures, PictureView target);
    PictureView DrawMainClip(const FrameLooks& looks, LayerIndex layer, PictureView picture,
                             PictureView canvas);
    void PrepareInsertClip(const FrameLooks& looks, PictureView picture);
    void LayInsertClipOver(const FrameLooks& looks, PictureView insert, PictureView target);
    void Filter(const FrameLooks& looks, LayerIndex layer, PictureView picture);

    Composition& m_composition;
    CDecodeCash& m_worker;
    LayerDecoder m_decoder;

    std::array<Picture, kLayerCount> m_pictures;
    Picture m_canvasA;
    Picture m_canvasB;
    Picture m_scratch;
};

}  // namespace vindral
