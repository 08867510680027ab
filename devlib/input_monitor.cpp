#include "devlib/input_monitor.h"

#include <algorithm>

#include "dv/codec.h"

namespace vindral {

InputMonitor::Sound InputMonitor::PlaySound(ConstByteSpan frame) {
    const Sound sound = SoundOf(frame);
    if (sound.samples.empty()) return {};
    if (m_core.deck.TakeResync() || sound.rate != m_monitor.Rate()) RestartSound(sound.rate);
    return m_monitor.Write(sound.samples) ? sound : Sound{};
}

// A paused deck sends its frame over and over, whose sound would stutter, and a deck that changes
// mode sends noise. Silence in their place keeps the speakers going at the pace of the frames.
InputMonitor::Sound InputMonitor::SoundOf(ConstByteSpan frame) {
    const ExtractedAudio audio = ExtractDvAudio(frame, m_sound, m_hold);
    if (audio.samples == 0) return {};
    const auto samples = std::span(m_sound).first(2 * audio.samples);
    if (IsPaused(m_core.status.State()) || m_core.deck.TakeMutedFrame()) std::ranges::fill(samples, 0);
    return {samples, audio.rate};
}

/// Frames arrive only as fast as they play, so without a lead any lateness would be a gap.
void InputMonitor::RestartSound(int rate) {
    static constexpr FrameAudioBuffer kLead{};
    m_monitor.Open(rate);
    m_monitor.Write(kLead);
    m_monitor.Restart();
}

void InputMonitor::ShowPicture(ConstByteSpan frame) {
    if (m_framesToSkip-- > 0) return;
    m_framesToSkip = std::max<int>(m_core.settings.frameSkip, 0);

    // A paused deck sends one frame for hours, and the overlay keeps its picture.
    if (std::ranges::equal(frame, m_decodedFrame)) return;
    m_decodedFrame.assign(frame.begin(), frame.end());
    SoftCodecDecodeDV(frame, m_picture);
    m_core.overlay.ShowOverlayFrame(m_picture);
}

}  // namespace vindral
