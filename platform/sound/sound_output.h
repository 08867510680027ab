#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/clock.h"

namespace vindral {

/// Plays buffers of 16-bit stereo samples, and reports each when it has been played.
///
/// The reports are playback's frame clock, so they come once for each buffer, in order and evenly
/// spaced, whatever the sound server does. Without a server, after it has died, or on a clock that
/// runs fast, the output is silent and keeps time all the same.
class SoundOutput {
public:
    /// Opens paused. `onPlayed` runs on the output's thread, with no lock held; it may call
    /// everything here but the destructor.
    SoundOutput(int sampleRate, std::function<void()> onPlayed, const Clock& clock = Clock::Process());
    /// Waits for a report in progress; none follows.
    ~SoundOutput();

    /// Queues a copy of one buffer of left, right pairs. After running dry it plays at once.
    void Write(std::span<const std::int16_t> samples);

    void Start();
    void Pause();
    /// Drops the queued buffers unreported, and waits for a report in progress. Stays started or paused.
    void Reset();

    /// Whether a sound server plays what is written.
    bool IsAudible() const;

private:
    class Pacer;
    std::unique_ptr<Pacer> m_pacer;
};

}  // namespace vindral
