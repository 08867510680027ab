#include "editor/engine/compose/compositor.h"

#include "dv/codec.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/edit/edit_model.h"

namespace vindral {
namespace {

ConstByteSpan SourceDvOf(const FrameLooks& looks, const Composition& composition, bool namesASide) {
    const FrameSlot& slot = looks.slot();
    if (slot.base == FrameSlot::Base::Transition && !looks.insertHidesMainAv()) {
        const Transition& transition = composition.model.list.Transitions()[slot.transition];
        const bool showsA = namesASide || transition.shownSide == TransitionSide::A;
        return slot.dvOf(showsA ? kMainLayer : kIncomingLayer);
    }
    if (slot.layers[kInsertLayer].present()) return slot.dvOf(kInsertLayer);
    if (slot.isRendered()) return slot.rendered;
    return slot.base == FrameSlot::Base::Clip ? slot.dvOf(kMainLayer) : BlackDvFrame(composition.standard);
}

}  // namespace

Compositor::Compositor(Composition& composition, Threads threads)
    : m_composition(composition), m_clips(composition, m_worker) {
    if (threads == Threads::Two) m_worker.StartThread();
}

ComposedFrame Compositor::ComposeFrame(const FrameSlot& slot, PictureView picture,
                                       const ComposeOptions& options) {
    const FrameLooks looks(slot, m_composition.preview);
    if (m_composition.effectDialogIsOpen || SkipsFrame(slot, options)) {
        const bool repeats = options.previous.data != nullptr;
        if (repeats) Copy(options.previous, picture);
        return {SourceDvOf(looks, m_composition, options.namesASide), false, repeats,
                repeats ? std::nullopt : slot.sourceTimecode()};
    }

    m_clips.Draw(looks, picture, options.decoded);
    if (DrawsTitlesOver(slot, options)) {
        m_titles.ApplyTitles(m_worker, m_composition.model.list, slot.frame,
                             m_composition.preview.EditedTitle(), picture);
    }
    if (options.oneField) InterpolateFields(m_worker, picture, *options.oneField);
    if (options.osd) m_composition.osd.DrawOsd(slot, *options.osd, options.oneField, picture);
    if (options.swapFields) SwapFieldOrder(picture);
    return Describe(looks, options);
}

ComposedFrame Compositor::Describe(const FrameSlot& slot, const ComposeOptions& options) const {
    return Describe(FrameLooks(slot, m_composition.preview), options);
}

ComposedFrame Compositor::Describe(const FrameLooks& looks, const ComposeOptions& options) const {
    const FrameSlot& slot = looks.slot();
    const bool hasTitle =
        DrawsTitlesOver(slot, options) &&
        TitleStage::HasTitleAt(m_composition.model.list, slot.frame, m_composition.preview.EditedTitle());
    const bool isRetouched = hasTitle || options.oneField || options.osd || options.swapFields;
    return {SourceDvOf(looks, m_composition, options.namesASide), looks.isPlain() && !isRetouched, false,
            slot.sourceTimecode()};
}

void Compositor::SetFrameSkip(int count) {
    m_nSkipFrame = count;
    m_nSkipCount = 0;
}

bool Compositor::SkipsFrame(const FrameSlot& slot, const ComposeOptions& options) {
    if (m_nSkipFrame <= 0) return false;
    const bool isDue = m_nSkipCount == 0;
    m_nSkipCount = m_nSkipCount == m_nSkipFrame ? 0 : m_nSkipCount + 1;
    return !isDue && options.previous.data && !m_clips.HasNewStill(slot);
}

bool Compositor::DrawsTitlesOver(const FrameSlot& slot, const ComposeOptions& options) const {
    const bool holdsTitles =
        slot.base == FrameSlot::Base::RenderedSegment && !m_composition.model.titlesAreLive();
    return options.titles && m_composition.drawsTitles && !holdsTitles;
}

}  // namespace vindral
