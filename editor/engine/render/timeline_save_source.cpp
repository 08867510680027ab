#include "editor/engine/render/timeline_save_source.h"

#include "devlib/halvo32.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/mixing_rate.h"
#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/render_session.h"
#include "platform/settings.h"

namespace vindral {
namespace {

/// The on-screen display stays out of saved files, unless a setting asks to burn it in.
std::optional<OsdState> BurntInDisplay(const EditModes& modes) {
    if (!modes.m_bDrawLapTimecode || SharedSettings().GetInt("Vindral", "DBGTCout", 0) == 0)
        return std::nullopt;
    return OsdState{.sourceTimecode = modes.m_bShowSourceTimecode,
                    .beginTimecode = modes.m_nBeginTimecode,
                    .dropFrame = DeviceTimecodeFormat().drops(),
                    .fieldName = modes.m_bDrawField,
                    .levelMeter = false};
}

}  // namespace

TimelineSaveSource::TimelineSaveSource(RenderSession& session, int firstFrame)
    : m_session(session),
      m_firstFrame(firstFrame),
      m_frames(session.GetComposition(), {.options = {.osd = BurntInDisplay(session.Engine().Modes())}}),
      m_mixer(session.GetComposition()) {
    m_session.UseEncodedOutput();
}

void TimelineSaveSource::Finish(RenderFrame& frame) {
    const CMltAvi& engine = m_session.Engine();
    const int frameInFile = frame.number - m_firstFrame;
    const SampleSpan sound = m_mixer.MixAudioAt(frame.number, m_sound, frameInFile);
    if (sound.empty()) {
        engine.FillAudioAux(frameInFile, frame.dv);
    } else {
        engine.GetFramePcm(frame.dv, sound, MixingRate());
    }
    MarkProjectAspect(frame.dv, engine.GetStandard());
    m_session.Mirror(frame);
}

}  // namespace vindral
