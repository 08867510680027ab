#include "editor/engine/compose/frame_reader.h"

#include <algorithm>

#include "editor/engine/compose/composition.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/media/avi_thread.h"

namespace vindral {
namespace {

std::optional<Timecode> SourceTimecode(const Composition& composition, const ClipLayer& layer,
                                       ConstByteSpan dv) {
    const Source& source = *layer.clip().source;
    if (source.id.isGenerated()) return std::nullopt;
    if (composition.model.settings.showOrgTC) {
        const std::optional<RecordedTimecode> recorded = ReadFrameTimecode(dv, composition.standard);
        return recorded ? std::optional(recorded->timecode) : std::nullopt;
    }
    const ClipTimecode& first = source.reader->GetClipTimecode();
    return CAVIThread::FrameToTimecodeEx(first.startFrame + layer.shown.frame,
                                         {composition.standard, first.dropFrame});
}

/// The lowest layer that shows the same frame as this one.
LayerIndex HolderOf(const FrameSlot& slot, LayerIndex index) {
    const ClipLayer& layer = slot.layers[index];
    const auto showsTheSame = [&](const ClipLayer& other) {
        return other.present() && other.clip().source == layer.clip().source &&
               other.shown.frame == layer.shown.frame;
    };
    return static_cast<LayerIndex>(std::ranges::find_if(slot.layers, showsTheSame) - slot.layers.begin());
}

void ReadLayer(const Composition& composition, const std::optional<ClipHit>& hit, LayerIndex index,
               FrameSlot& slot) {
    if (!hit) return;
    ClipLayer& layer = slot.layers[index];
    layer.hit = *hit;
    layer.shown = MapClipFrameToSource(*hit->clip, hit->position);
    layer.holder = HolderOf(slot, index);
    if (layer.holder == index) {
        layer.dv.resize(FrameBytes(composition.standard));
        const Source& source = *hit->clip->source;
        if (!source.reader->ReadFrameDirect(layer.shown.frame, layer.dv)) slot.unreadable = &source;
    }
    layer.timecode = SourceTimecode(composition, layer, slot.dvOf(index));
}

bool ReadTransitionRender(const Composition& composition, int transition, int frame, ByteSpan dv) {
    return composition.renders && composition.model.list.Transitions()[transition].render.rendered &&
           composition.renders->ReadTransitionRenderFrame(transition, frame, dv);
}

/// The one title over the frame, when it is marked as rendered. Its render holds the frame as it was
/// with that title, so with more titles, or with titles drawn live over renders, the frame is composed.
std::optional<int> RenderedTitleAt(const Composition& composition, int frame) {
    const EditList& list = composition.model.list;
    std::optional<int> rendered;
    for (int row = 0; row < kTitleRows; ++row) {
        const std::optional<int> title = list.FindTitleOnRowAt(frame, row);
        if (!title) continue;
        if (rendered || !list.Titles()[*title].render.rendered) return std::nullopt;
        rendered = title;
    }
    return rendered;
}

bool ReadTitleRender(const Composition& composition, FrameSlot& slot) {
    if (!composition.renders || !composition.drawsTitles || composition.model.titlesAreLive()) return false;
    const std::optional<int> title = RenderedTitleAt(composition, slot.frame);
    return title && composition.renders->ReadTitleRenderFrame(*title, slot.frame, slot.rendered);
}

FrameSlot::Base ReadMainAv(const Composition& composition, ReadScope scope, FrameSlot& slot) {
    const EditList& list = composition.model.list;
    const std::optional<int> transition = list.FindTransitionAt(slot.frame);
    if (!transition) {
        ReadLayer(composition, list.MapFrame(ROW_MAIN_AV, slot.frame), kMainLayer, slot);
        return slot.layers[kMainLayer].present() ? FrameSlot::Base::Clip : FrameSlot::Base::Black;
    }

    slot.transition = *transition;
    if (scope == ReadScope::Everything &&
        ReadTransitionRender(composition, *transition, slot.frame, slot.rendered)) {
        return FrameSlot::Base::RenderedTransition;
    }
    const int index = slot.frame - list.Transitions()[*transition].start;
    ReadLayer(composition, list.MapTransitionFrame(*transition, TransitionSide::A, index), kMainLayer, slot);
    ReadLayer(composition, list.MapTransitionFrame(*transition, TransitionSide::B, index), kIncomingLayer,
              slot);

    // In the middle of a compound edit, a transition may lack a side.
    if (!slot.layers[kMainLayer].present()) return FrameSlot::Base::Black;
    return slot.layers[kIncomingLayer].present() ? FrameSlot::Base::Transition : FrameSlot::Base::Clip;
}

/// The mixer takes silence for what it cannot read, so the loss is looked for here.
void CheckSoundFiles(const EditList& list, FrameSlot& slot) {
    for (int track = 0; track < MAX_EX_AUDIO_TRACKS; ++track) {
        const std::optional<ClipHit> hit = list.MapFrame(ExAudioRow(track), slot.frame);
        if (!hit || hit->clip->source->id.type != SourceType::Wav) continue;
        const Source& source = *hit->clip->source;
        const int frame = MapClipFrameToSource(*hit->clip, hit->position).frame;
        if (!source.reader->ReadFramePart(frame, 0, {})) slot.unreadable = &source;
    }
}

void Clear(FrameSlot& slot, int frame) {
    slot.frame = frame;
    slot.base = FrameSlot::Base::Black;
    slot.transition = kNone;
    slot.unreadable = nullptr;
    slot.peaks = {};
    for (std::size_t index = 0; index < slot.layers.size(); ++index) {
        slot.layers[index].hit = {};
        slot.layers[index].timecode.reset();
        slot.layers[index].holder = static_cast<LayerIndex>(index);
    }
}

}  // namespace

void ReadFrameSources(const Composition& composition, int frame, FrameSlot& slot, ReadScope scope) {
    const EditList& list = composition.model.list;
    Clear(slot, std::max(frame, 0));
    if (slot.frame >= list.GetTimelineLength()) return;
    if (composition.renders) slot.rendered.resize(FrameBytes(composition.standard));
    if (scope == ReadScope::MainAvSources) {
        slot.base = ReadMainAv(composition, scope, slot);
        return;
    }

    CheckSoundFiles(list, slot);

    // While a dialog edits a clip, any clip's switches may be changing, and segments are out of date.
    const bool isSettled = !composition.preview.IsActive();
    if (isSettled && composition.renders &&
        (composition.renders->ReadRenderedFrame(slot.frame, slot.rendered) ||
         ReadTitleRender(composition, slot))) {
        slot.base = FrameSlot::Base::RenderedSegment;
        return;
    }
    const std::optional<ClipHit> insert = list.MapInsertAvFrame(slot.frame);
    const bool hidesMainAv = insert && isSettled && !insert->clip->fx.isActive();
    if (!hidesMainAv) slot.base = ReadMainAv(composition, scope, slot);
    ReadLayer(composition, insert, kInsertLayer, slot);
}

bool ReadClipDvFrame(const ClipHit& hit, ByteSpan dv) {
    return hit.clip->source->reader->ReadFrameDirect(MapClipFrameToSource(*hit.clip, hit.position).frame, dv);
}

bool ReadMainAvDvFrame(const Composition& composition, int frame, ByteSpan dv, bool readsASide) {
    const EditList& list = composition.model.list;
    const std::optional<int> transition = list.FindTransitionAt(frame);
    if (!transition) {
        const std::optional<ClipHit> hit = list.MapFrame(ROW_MAIN_AV, frame);
        return hit && ReadClipDvFrame(*hit, dv);
    }
    if (ReadTransitionRender(composition, *transition, frame, dv)) return true;
    const Transition& found = list.Transitions()[*transition];
    const TransitionSide side = readsASide ? TransitionSide::A : found.shownSide;
    const std::optional<ClipHit> hit = list.MapTransitionFrame(*transition, side, frame - found.start);
    return hit && ReadClipDvFrame(*hit, dv);
}

bool ReadInsertAvDvFrame(const Composition& composition, int frame, ByteSpan dv) {
    const std::optional<ClipHit> hit = composition.model.list.MapInsertAvFrame(frame);
    return hit && ReadClipDvFrame(*hit, dv);
}

}  // namespace vindral
