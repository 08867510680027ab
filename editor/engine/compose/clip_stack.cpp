#include "editor/engine/compose/clip_stack.h"

#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/field_worker.h"
#include "editor/engine/compose/picture_operations.h"
#include "editor/engine/edit/edit_model.h"
#include "graphics/keyer.h"
#include "pip/vesk.h"

namespace vindral {
namespace {

using Base = FrameSlot::Base;

/// What lies around an inset that is to be keyed.
constexpr std::uint32_t kKeyCanvasPair = 0x80008000;

/// A clip's picture-in-picture in one frame. The library counts time in fields.
class Inset {
public:
    Inset(const CClipFxParam& fx, const ClipLayer& layer)
        : m_parameter(fx.pip.get()), m_length(2 * layer.clip().length), m_position(2 * layer.frameInClip()) {}

    /// The clip is then the background, and what would lie behind it the inset.
    bool IsReversed() const { return VESK_GetParameter(m_parameter, kPipParameterReverse) != 0; }

    /// Draws one picture into the other, and returns the one that now holds both.
    PictureView Draw(CDecodeCash& worker, PictureView background, PictureView clip) const {
        worker.RunFields([&](Field field) {
            VESK_Rendering8(background.data, clip.data, m_parameter, m_length, m_position + FirstLine(field),
                            FirstLine(field), IsPal(clip.standard));
        });
        return IsReversed() ? clip : background;
    }

    /// The even lines are the later field.
    KeyInsets Rectangles() const {
        KeyInsets insets;
        VESK_GetDrawnRect(&insets.odd, m_parameter, m_length, m_position);
        VESK_GetDrawnRect(&insets.even, m_parameter, m_length, m_position + 1);
        return insets;
    }

private:
    const PipParameter* m_parameter;
    int m_length;
    int m_position;
};

void Key(CDecodeCash& worker, const CClipFxParam& fx, const KeyInsets& insets, ConstPictureView foreground,
         PictureView target) {
    const Keyer keyer = fx.hasLuminanceKey() ? Keyer(KeyKind::Luminance, fx.luminanceKey, insets)
                                             : Keyer(KeyKind::Chroma, fx.chromaKey, insets);
    worker.RunFields([&](Field field) { keyer.RenderField(target, foreground, field); });
}

void MoveInto(PictureView target, PictureView result) {
    if (result.data != target.data) Copy(result, target);
}

}  // namespace

ClipStack::ClipStack(Composition& composition, CDecodeCash& worker)
    : m_composition(composition),
      m_worker(worker),
      m_decoder(worker),
      m_pictures{SparePicture(composition.standard), SparePicture(composition.standard),
                 SparePicture(composition.standard)},
      m_canvasA(composition.standard),
      m_canvasB(composition.standard),
      m_scratch(composition.standard) {}

void ClipStack::Draw(const FrameLooks& looks, PictureView picture, DecodedLayers* decoded) {
    const FrameSlot& slot = looks.slot();
    LayerDecoder::Targets pictures;
    if (looks.insertHidesMainAv()) {
        pictures[kInsertLayer] = picture;
        m_decoder.Decode(slot, pictures, decoded);
        PrepareInsertClip(looks, picture);
        return;
    }

    // A layer that was decoded ahead is drawn on where it lies, not copied first.
    const auto layerPicture = [&](LayerIndex layer) {
        const PictureView ahead = decoded ? decoded->PictureOf(layer) : PictureView{};
        return ahead.data ? ahead : m_pictures[layer].view();
    };
    // The lowest layer is decoded where it will stay, unless a transition is to be drawn there.
    if (slot.base == Base::Transition) {
        pictures[kMainLayer] = layerPicture(kMainLayer);
        pictures[kIncomingLayer] = layerPicture(kIncomingLayer);
    } else if (slot.base != Base::Black) {
        pictures[kMainLayer] = picture;
    }
    const bool hasInsert = slot.layers[kInsertLayer].present();
    if (hasInsert) pictures[kInsertLayer] = layerPicture(kInsertLayer);
    m_decoder.Decode(slot, pictures, decoded);

    DrawMainAv(looks, pictures, picture);
    if (!hasInsert) return;
    PrepareInsertClip(looks, pictures[kInsertLayer]);
    LayInsertClipOver(looks, pictures[kInsertLayer], picture);
}

void ClipStack::DrawMainAv(const FrameLooks& looks, const LayerDecoder::Targets& pictures,
                           PictureView target) {
    const FrameSlot& slot = looks.slot();
    if (slot.base == Base::Black) {
        Fill(target, YUY2_BLACK);
    } else if (slot.base == Base::Clip) {
        MoveInto(target, DrawMainClip(looks, kMainLayer, pictures[kMainLayer], m_canvasA));
    } else if (slot.base == Base::Transition) {
        const PictureView outgoing = DrawMainClip(looks, kMainLayer, pictures[kMainLayer], m_canvasA);
        const PictureView incoming = DrawMainClip(looks, kIncomingLayer, pictures[kIncomingLayer], m_canvasB);
        const Transition& transition = m_composition.model.list.Transitions()[slot.transition];
        m_composition.transitions.Render(transition, slot.frame, outgoing, incoming, target);
    }
}

// Returns whichever of the two pictures holds the result.
PictureView ClipStack::DrawMainClip(const FrameLooks& looks, LayerIndex layer, PictureView picture,
                                    SparePicture& spareCanvas) {
    const ClipLayer& clip = looks.slot().layers[layer];
    const CClipFxParam& fx = looks.fx(layer);
    ApplySlowMotion(m_worker, picture, clip.shown);
    const PictureView canvas = fx.hasPip() ? spareCanvas.view() : PictureView{};
    if (fx.hasPip()) FillBackground(canvas, picture, fx.backgroundColour, fx.videoBackground);
    Filter(looks, layer, picture);
    return fx.hasPip() ? Inset(fx, clip).Draw(m_worker, canvas, picture) : picture;
}

void ClipStack::PrepareInsertClip(const FrameLooks& looks, PictureView picture) {
    ApplySlowMotion(m_worker, picture, looks.slot().layers[kInsertLayer].shown);
    Filter(looks, kInsertLayer, picture);
    if (looks.isPreviewed(kInsertLayer)) m_composition.preview.KeepKeyedPicture(picture);
}

void ClipStack::LayInsertClipOver(const FrameLooks& looks, PictureView insert, PictureView target) {
    const CClipFxParam& fx = looks.fx(kInsertLayer);
    if (!fx.hasPip()) return Key(m_worker, fx, {}, insert, target);

    const Inset inset(fx, looks.slot().layers[kInsertLayer]);
    if (!fx.hasLuminanceKey() && !fx.hasChromaKey())
        return MoveInto(target, inset.Draw(m_worker, target, insert));

    // The inset is drawn on a canvas of its own, and that is keyed over the other picture.
    const PictureView canvas = m_canvasA.view();
    Fill(canvas, kKeyCanvasPair);
    if (inset.IsReversed()) {
        inset.Draw(m_worker, target, canvas);
        Copy(insert, target);
    } else {
        inset.Draw(m_worker, canvas, insert);
    }
    Key(m_worker, fx, inset.Rectangles(), canvas, target);
}

void ClipStack::Filter(const FrameLooks& looks, LayerIndex layer, PictureView picture) {
    const CClipFilterParam& filters = looks.videoFilters(layer);
    if (filters.IsEmpty()) return;
    const ClipHit& hit = looks.slot().layers[layer].hit;
    m_composition.filters.ApplyVideoFilters(
        m_worker, filters, FilterPlace::of(hit.ref.row, *hit.clip, hit.position), picture, m_scratch.view());
}

}  // namespace vindral
