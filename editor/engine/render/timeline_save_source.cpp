#include "editor/engine/render/timeline_save_source.h"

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

void TimelineSaveSource::Finish(RenderFrame& frame) {
    const CMltAvi& engine = m_session.Engine();
    if (!KeepsItsOwnSound(frame)) {
        const int frameInFile = frame.number - m_firstFrame;
        const SampleSpan sound = m_mixer.MixAudioAt(frame.number, m_sound, frameInFile);
        if (sound.empty()) {
            engine.FillAudioAux(frameInFile, frame.dv);
        } else {
            engine.GetFramePcm(frame.dv, sound, MixingRate());
        }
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

bool TimelineSaveSource::KeepsItsOwnSound(const RenderFrame& frame) {
    if (frame.kind != RenderFrame::Kind::Copied) return false;
    const ClipLayer* layer = SoleSoundOf(m_session.GetComposition().model.list, frame.slot);
    return layer &&
           m_ownSound.Holds(*layer->clip().source->reader, layer->shown.frame, frame.dv, MixingRate());
}

}  // namespace vindral
