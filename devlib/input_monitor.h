#pragma once

#include "devlib/audio_monitor.h"
#include "devlib/device_core.h"
#include "dv/frame_audio.h"

namespace vindral {

/// Lets the user hear and see the input. It lives on the capture thread.
class InputMonitor {
public:
    explicit InputMonitor(DeviceCore& core) : m_core(core), m_monitor(core.clock), m_picture(core.standard) {}

    /// What the speakers got for a frame that came in: its sound, or as much silence while the deck
    /// is paused or settles after a command. Empty when the frame has no sound or they took none.
    /// The samples last until the next frame.
    struct Sound {
        std::span<const std::int16_t> samples;
        int rate = 0;
    };
    Sound PlaySound(ConstByteSpan frame);
    void ShowPicture(ConstByteSpan frame);

private:
    Sound SoundOf(ConstByteSpan frame);
    void RestartSound(int rate);

    DeviceCore& m_core;

    AudioMonitor m_monitor;
    FrameAudioBuffer m_sound{};
    SampleHold m_hold;

    int m_framesToSkip = 0;
    Bytes m_decodedFrame;  ///< What `m_picture` shows.
    Picture m_picture;
};

}  // namespace vindral
