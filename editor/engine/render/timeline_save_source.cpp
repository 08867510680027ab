#include "editor/engine/render/timeline_save_source.h"

#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/mixing_rate.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/model_queries.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/project_aspect.h"
#include "editor/engine/render/render_session.h"
#include "platform/settings.h"

namespace vindral {
namespace {

/// The on-screen display stays out of saved files, unless a setting asks to burn it in.
std::optional<OsdState> BurntInDisplay(const EditModes& modes) {
    if (SharedSettings().GetInt("Vindral", "DBGTCout", 0) == 0) return std::nullopt;
    return SavedDisplay(modes, OsdState::Transport::Jog);
}

/// The clip that alone is heard at a frame that shows it, when no level, speed or filter changes
/// its sound. Clips at level 0 add nothing to the mix.
const ClipLayer* SoleSoundOf(const EditList& list, const FrameSlot& slot) {
    const ClipLayer& main = slot.layers[kMainLayer];
    const bool showsOneClip = slot.base == FrameSlot::Base::Clip && slot.transition == kNone &&
                              !slot.layers[kInsertLayer].present() && !slot.unreadable;
    if (!showsOneClip) return nullptr;
    const Clip& clip = main.clip();
    if (!clip.hasNormalSpeed() || !clip.audioFilters.IsEmpty() ||
        clip.levelAt(main.hit.position) != kUnityLevel)
        return nullptr;
    for (int track = 0; track < MAX_EX_AUDIO_TRACKS; ++track) {
        const std::optional<ClipHit> hit = list.MapFrame(ExAudioRow(track), slot.frame);
        if (hit && hit->clip->levelAt(hit->position) != 0) return nullptr;
    }
    return &main;
}

}  // namespace

TimelineSaveSource::TimelineSaveSource(RenderSession& session, int firstFrame)
    : m_session(session),
      m_firstFrame(firstFrame),
      m_frames(session.GetComposition(),
               {.options = {.osd = BurntInDisplay(session.Engine().Modes())}, .blanksUnreadable = true}),
      m_mixer(session.GetComposition()) {
    m_session.UseEncodedOutput();
}

// Past the timeline's end the engine plays nothing.
int TimelineSaveSource::Count(int index) {
    const bool isOnTimeline =
        m_firstFrame + index < m_session.GetComposition().model.list.GetTimelineLength();
    return isOnTimeline ? m_mixer.GetSamplesPerFrame(index) : 0;
}

void TimelineSaveSource::Fill(int index, SampleSpan out) {
    const SampleSpan sound = m_mixer.MixAudioAt(m_firstFrame + index, m_sound, index);
    std::fill(std::copy_n(sound.begin(), std::min(sound.size(), out.size()), out.begin()), out.end(), 0);
}

bool TimelineSaveSource::GoesOn(int index) {
    const EditList& list = m_session.GetComposition().model.list;
    const int frame = m_firstFrame + index;
    if (frame >= list.GetTimelineLength() || list.FindTransitionAt(frame) || list.FindTransitionAt(frame - 1))
        return false;
    const std::optional<ClipHit> before = list.MapFrame(ROW_MAIN_AV, frame - 1);
    const std::optional<ClipHit> now = list.MapFrame(ROW_MAIN_AV, frame);
    return before && now && before->clip->source == now->clip->source && before->clip->hasNormalSpeed() &&
           now->clip->hasNormalSpeed() && now->position == before->position + 1;
}

void TimelineSaveSource::Finish(RenderFrame& frame) {
    const CMltAvi& engine = m_session.Engine();
    const int frameInFile = frame.number - m_firstFrame;
    if (const std::optional<ConstSampleSpan> sound = m_ownSound.Take(frameInFile, OwnSound(frame))) {
        NoteSilence(frame, frameInFile);
        engine.GetFramePcm(frame.dv, *sound, MixingRate(),
                           KeepsOtherChannels(frame) ? frame.keptOtherChannels() : ConstSampleSpan());
    }
    MarkProjectAspect(frame.dv, engine.GetStandard());
    m_session.Mirror(frame);
}

bool TimelineSaveSource::CopiesEveryFrame(FrameRange range) const {
    const EditModel& model = m_session.GetComposition().model;
    for (int frame = range.start; frame < range.end(); ++frame) {
        if (edit::NeedsCompositingAt(model, frame, {.titles = true})) return false;
    }
    return true;
}

std::optional<ConstSampleSpan> TimelineSaveSource::OwnSound(const RenderFrame& frame) {
    if (frame.kind != RenderFrame::Kind::Copied) return std::nullopt;
    const ClipLayer* layer = SoleSoundOf(m_session.GetComposition().model.list, frame.slot);
    if (!layer) return std::nullopt;
    return OwnSoundCheck::StoredSound(*layer->clip().source->reader, frame.dv, MixingRate(), m_stored);
}

// Channels 3 and 4 go with the picture where that is one clip's frame at its own pace: at another
// speed a clip shows some frames twice or not at all, and a transition or an Insert AV clip brings
// in another clip's sound. A stored frame that no clip shows is a rendered one, and keeps its own.
bool TimelineSaveSource::KeepsOtherChannels(const RenderFrame& frame) {
    const FrameSlot& slot = frame.slot;
    const ClipLayer& main = slot.layers[kMainLayer];
    if (frame.kind == RenderFrame::Kind::Copied) return !main.present() || main.clip().hasNormalSpeed();
    const bool showsOneClip = slot.base == FrameSlot::Base::Clip && slot.transition == kNone &&
                              !slot.layers[kInsertLayer].present();
    return frame.kind == RenderFrame::Kind::Drawn && showsOneClip && main.clip().hasNormalSpeed();
}

void TimelineSaveSource::NoteSilence(const RenderFrame& frame, int frameInFile) {
    if (frame.kind != RenderFrame::Kind::Copied) return;
    const ClipLayer* layer = SoleSoundOf(m_session.GetComposition().model.list, frame.slot);
    if (!layer) return;
    const CAVIThread& source = *layer->clip().source->reader;
    if (source.GetSourceInfo().kind != MediaKind::Avi || !source.HasAudio()) return;
    if (source.HasStreamSoundAt(layer->shown.frame)) return;
    FrameAudioBuffer sound;
    SampleHold hold;
    if (ExtractDvAudio(frame.dv, sound, hold).samples != 0) return;
    m_silenced += {.count = 1, .frame = frameInFile, .standard = source.GetStandard()};
}

}  // namespace vindral
