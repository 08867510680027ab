#include <utility>

#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/render_state.h"

namespace vindral {

bool CMltAvi::StartExportFeed(int audioRateCode, int first, int count, bool suspendOutput) {
    std::unique_ptr<RenderSession> session = RenderSession::Begin(*this);
    if (!session) return false;

    m_render->audioRateBeforeExport = GetProjectAudioRate();
    SetProjectAudioRate(audioRateCode);
    if (suspendOutput) SuspendOutputForEncoder();
    m_render->feed =
        std::make_unique<ExportFeed>(std::move(session), FrameRange{first, count}, !suspendOutput);

    if (Start(AVIJOB_EXPORT_FEED, {}, 0, nullptr)) return true;
    StopExportFeed();
    return false;
}

void CMltAvi::RunExportFeed() {
    if (m_render->feed) m_render->feed->Run();
}

bool CMltAvi::GetExportFrame(PictureView picture) {
    return m_render->feed && m_render->feed->GetFrame(picture);
}

bool CMltAvi::GetExportAudio(SampleSpan samples) {
    return m_render->feed && m_render->feed->GetAudio(samples);
}

void CMltAvi::StopExportFeed() {
    if (!m_render->feed) return;
    m_render->feed->Stop();
    WaitUntilIdle();
    m_render->feed.reset();

    SetProjectAudioRate(m_render->audioRateBeforeExport);
    ResumeOutputAfterEncoder();
}

void CMltAvi::SuspendOutputForEncoder() {
    m_render->outputSuspended = GetOutputState() != OutputState::None;
    EndOutput();
}

void CMltAvi::ResumeOutputAfterEncoder() {
    if (std::exchange(m_render->outputSuspended, false)) ShowFrameAt(m_nPosition);
}

}  // namespace vindral
