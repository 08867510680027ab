#include "editor/engine/render/export_feed.h"

#include <algorithm>
#include <utility>

#include "dv/codec.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {

ExportFeed::ExportFeed(std::unique_ptr<RenderSession> session, FrameRange range, bool mirrored)
    : m_session(std::move(session)),
      m_range(range),
      m_mirrored(mirrored),
      m_displayBefore(m_session->Engine().Modes().m_bDrawLapTimecode.exchange(false)),
      m_frames(m_session->GetComposition(), {.realTime = true}),
      m_mixer(m_session->GetComposition()),
      m_nextFrame(range.start),
      m_nextAudioFrame(range.start) {
    m_frame.dv.resize(FrameBytes(m_session->GetComposition().standard));
    if (mirrored) m_session->UseEncodedOutput();
}

ExportFeed::~ExportFeed() { m_session->Engine().Modes().m_bDrawLapTimecode = m_displayBefore; }

void ExportFeed::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopped || !m_frameReady || !m_audioReady; });
        if (m_stopped) return;

        const bool frameIsDue = !m_frameReady;
        lock.unlock();
        frameIsDue ? ComposeNextFrame() : FillExportAudio();
        lock.lock();

        (frameIsDue ? m_frameReady : m_audioReady) = true;
        m_changed.notify_all();
    }
}

void ExportFeed::Stop() {
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
}

void ExportFeed::ComposeNextFrame() {
    const PictureView picture = m_frame.pictureOf(m_session->GetComposition().standard);
    m_frame.number = std::exchange(m_nextFrame, After(m_nextFrame));
    std::optional<OsdState> display =
        SavedDisplay(m_session->GetComposition().model.modes, OsdState::Transport::Play);
    if (display) display->levelMeter = false;
    m_frames.SetDisplay(display);
    m_frame.kind = m_frames.Fetch(m_frame);
    switch (m_frame.kind) {
    case RenderFrame::Kind::Copied: SoftCodecDecodeDV(m_frame.dv, picture); break;
    case RenderFrame::Kind::Drawn: m_frames.Draw(m_frame, picture); break;
    case RenderFrame::Kind::Lost: return;
    }
    if (m_mirrored) {
        m_session->MirrorInDevicesPace(m_frame.number, picture, m_frame.dv);
    } else {
        m_session->ProbeScope(picture);
    }
}

void ExportFeed::FillExportAudio() {
    m_audio.clear();
    m_audioTaken = 0;
    FrameAudioBuffer buffer;
    for (int count = FramesPerSecond(m_session->GetComposition().standard); count > 0; --count) {
        const int frame = std::exchange(m_nextAudioFrame, After(m_nextAudioFrame));
        const SampleSpan mixed = m_range.empty() ? SampleSpan() : m_mixer.MixAudioAt(frame, buffer);
        m_audio.insert(m_audio.end(), mixed.begin(), mixed.end());
        if (mixed.empty()) m_audio.resize(m_audio.size() + 2 * m_mixer.GetSamplesPerFrame(frame));
    }
}

bool ExportFeed::GetFrame(PictureView picture) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopped || m_frameReady; });
    if (m_stopped || m_frame.kind == RenderFrame::Kind::Lost) return false;
    Copy(*m_frame.picture, picture);
    m_frameReady = false;
    m_changed.notify_all();
    return true;
}

bool ExportFeed::GetAudio(SampleSpan samples) {
    std::unique_lock lock(m_mutex);
    while (!samples.empty()) {
        m_changed.wait(lock, [this] { return m_stopped || m_audioReady; });
        if (m_stopped) return false;

        const std::size_t count = std::min(samples.size(), m_audio.size() - m_audioTaken);
        std::copy_n(m_audio.begin() + m_audioTaken, count, samples.begin());
        samples = samples.subspan(count);
        m_audioTaken += count;
        if (m_audioTaken == m_audio.size()) {
            m_audioReady = false;
            m_changed.notify_all();
        }
    }
    return true;
}

}  // namespace vindral
