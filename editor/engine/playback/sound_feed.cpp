#include "editor/engine/playback/sound_feed.h"

#include <algorithm>
#include <cstdlib>

#include "editor/engine/compose/frame_slot.h"
#include "editor/engine/playback/audio_ring.h"
#include "editor/engine/playback/shuttle_speed.h"

namespace vindral {
namespace {

ShuttleSound::Motion MotionAt(int speed) {
    if (speed == 0 || std::abs(speed) > kShuttleIndexX16) return {.backwards = speed < 0, .snatches = true};
    const ShuttlePace pace = PaceOfShuttleSpeed(speed);
    return {.frames = std::abs(pace.step), .passes = pace.hold + 1, .backwards = speed < 0};
}

}  // namespace

void SoundFeed::FeedFrameAudio(FrameSlot& slot, const SoundRequest& request) {
    using Seam = SoundRequest::Seam;
    if (request.seam != Seam::None) m_ring.Resume(request.seam == Seam::Still ? 2 : 1);

    const SampleSpan block = MakeBlock(slot, request);
    const bool isHeldStill = request.repeated && !request.shuttleSpeed && !request.muted;
    if (!isHeldStill) m_lastPeaks = GetPeakLevels(block);
    slot.peaks = m_lastPeaks;

    if (request.seam == Seam::Still) std::ranges::fill(block, 0);
    if (request.seam != Seam::None) m_ring.FadeSeam(block);
    if (request.muted) m_ring.Clear();
    m_ring.Write(block);
    if (request.isLast) m_ring.WriteSilence(SampleCount(block) / 2);
    m_ring.SilenceAhead();
}

SampleSpan SoundFeed::MakeBlock(const FrameSlot& slot, const SoundRequest& request) {
    if (request.muted || (request.repeated && !request.shuttleSpeed)) return Silence(slot.frame);
    if (request.shuttleSpeed || !request.mixAudio) {
        const ShuttleSound::Motion motion = MotionAt(request.shuttleSpeed.value_or(0));
        return m_shuttle.Make(slot, motion, request.mixAudio, request.repeated);
    }
    const SampleSpan mixed = m_mixer.MixAudioAt(slot.frame, m_buffer);
    return mixed.empty() ? Silence(slot.frame) : mixed;
}

SampleSpan SoundFeed::Silence(int frame) {
    m_buffer.fill(0);
    return std::span(m_buffer).first(2 * m_mixer.GetSamplesPerFrame(frame));
}

}  // namespace vindral
