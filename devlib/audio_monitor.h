#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "platform/sound/sound_output.h"

namespace vindral {

/// Plays the sound of input or output on the computer, a frame's worth to a buffer.
class AudioMonitor {
public:
    static constexpr int kUsualCapacity = 160;

    /// `onPlayed` runs on the sound's thread for each finished buffer. It must not call the monitor,
    /// nor wait for a thread that does.
    explicit AudioMonitor(const Clock& clock, int capacity = kUsualCapacity,
                          std::function<void()> onPlayed = {})
        : m_clock(clock), m_capacity(capacity), m_onPlayed(std::move(onPlayed)) {}

    /// Leaves it paused and empty, whether it was open or not. No report of an earlier buffer follows.
    /// A `rate` of 0 keeps the rate it is open with, and else is 32000. False, and closed, when the
    /// system has no thread for a new output.
    bool Open(int rate);
    void Close();
    /// 0 while closed.
    int Rate() const;

    /// Starts playing what is queued, and what will be.
    void Restart();

    /// False, and the buffer is dropped, when the monitor is closed or full.
    bool Write(std::span<const std::int16_t> samples);

    /// Whether the computer's speakers get the sound: not without a sound server, nor after it has gone.
    bool IsAudible() const;

private:
    void OnPlayed();

    const Clock& m_clock;
    const int m_capacity;
    const std::function<void()> m_onPlayed;

    mutable std::mutex m_mutex;
    int m_rate = 0;
    std::atomic<int> m_unplayed = 0;
    std::optional<SoundOutput> m_output;
    /// Without a server at first, none is looked for again: each look would cost a new output.
    bool m_hasBeenAudible = false;
};

}  // namespace vindral
