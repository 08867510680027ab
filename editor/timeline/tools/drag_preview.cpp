#include "editor/timeline/tools/drag_preview.h"

#include "platform/scoped_value.h"

namespace vindral::timeline {
namespace {

/// The clip's first frame that no transition mixes with another picture.
int FirstPlainFrame(const EditList& list, ClipRef ref) {
    const FrameRange range = list.At(ref).range();
    const auto incoming = ref.isMainAv() ? list.FindTransitionOfBClip(ref.col) : std::nullopt;
    return incoming ? std::min(list.Transitions()[*incoming].range().end(), range.last()) : range.start;
}

void ShowAlone(CMltAvi& engine, ClipRef ref, int frame) {
    const ScopedValue sourceTimecode(engine.Modes().m_bShowSourceTimecode, true);
    const ScopedValue insertAv(engine.Switches().m_bInsertAvOn, ref.isInsertAv());
    // The rendered segments hold the edit list as it is; they stay for when the drag ends.
    engine.EndEffectsAndResetCaches();
    engine.SetTitleDrawing(false);
    engine.ShowSourcesAt(frame);
    engine.SetTitleDrawing(true);
}

void ShowEdge(CMltAvi& engine, ClipRef ref, Edge edge, int delta) {
    Clip* clip = engine.GetClip(ref);
    if (!clip) return;
    // A clip at another speed is stretched, and keeps its first and last pictures.
    if (!clip->hasNormalSpeed())
        return ShowAlone(engine, ref, edge == Edge::Start ? clip->start : clip->range().last());

    // The wanted frame may lie outside the clip, which is slipped to bring it into view.
    const int frame = FirstPlainFrame(engine.List(), ref);
    const int position = (edge == Edge::Start ? clip->in : clip->out()) + delta;
    const ScopedValue slipped(clip->in, position - (frame - clip->start));
    ShowAlone(engine, ref, frame);
}

}  // namespace

void PreviewTrim(Document& document, ClipRef clip, Edge edge, int delta) {
    document.Transport().ShowPaced(
        [&engine = document.Engine(), clip, edge, delta] { ShowEdge(engine, clip, edge, delta); });
}

void PreviewUnder(Document& document, ClipRef insertClip, int start) {
    document.Transport().ShowPaced([&engine = document.Engine(), insertClip, start] {
        const ScopedValue dragged(engine.Dragged().m_insDragClip, insertClip.col);
        engine.ShowFrameAt(start);
    });
}

void Audition(Document& document, ClipRef sound, int start) {
    document.Transport().ShowPaced([&engine = document.Engine(), sound, start] {
        Clip* clip = engine.GetClip(sound);
        if (!clip) return;
        const ScopedValue dragged(engine.Dragged().m_exDragClip[sound.track()], sound.col);
        const ScopedValue moved(clip->start, start);
        engine.ScrubExAudioClip(sound.track(), sound.col);
    });
}

}  // namespace vindral::timeline
