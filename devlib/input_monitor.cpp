#include "devlib/input_monitor.h"

#include <algorithm>

#include "dv/codec.h"

namespace vindral {

void InputMonitor::PlaySound(ConstByteSpan frame) {
    if (IsPaused(m_core.status.State())) return;
    const ExtractedAudio audio = ExtractDvAudio(frame, m_sound, m_hold);
    if (audio.samples == 0) return;
    if (m_core.deck.TakeResync() || audio.rate != m_monitor.Rate()) RestartSound(audio.rate);

    const auto sound = std::span(m_sound).first(2 * audio.samples);
    if (m_core.deck.TakeMutedFrame()) std::ranges::fill(sound, 0);
    m_monitor.Write(sound);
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
