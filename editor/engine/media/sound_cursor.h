#pragma once

#include <optional>

#include "editor/engine/media/media_source.h"
#include "editor/engine/media/resampler.h"

namespace vindral {

/// One listener's place in a source's sound.
///
/// A read of the frame after the last goes on with the very next sample, whatever the two counts
/// were, so that a clip has no gap or repeat wherever on the timeline it lies. Any other read
/// starts afresh at that frame's first sample.
class SoundCursor {
public:
    struct Request {
        int frame = 0;
        int rate = 0;
        /// The sound runs backwards from the frame's start, and the frame after it is the one before.
        bool reversed = false;
        /// The clip's length, which says where a test tone fades out.
        int clipFrames = 0;
    };

    /// Fills all of `out`, with silence where the source has no sound.
    void Read(MediaSource& source, const SampleClock& clock, const Request& request, SampleSpan out);
    /// Makes the next read start afresh.
    void Reset() { m_expected.reset(); }
    /// The bytes of the source's sound before the next block that it would read.
    std::int64_t BytePosition(const MediaSource& source, const SampleClock& clock) const;

private:
    void Restart(const Request& request);
    bool Refill(MediaSource& source, const SampleClock& clock, const Request& request);
    void PlayTone(const Request& request, SampleSpan out);

    std::optional<Request> m_expected;
    int m_nextBlock = 0;
    Resampler m_resampler;
    Samples m_block;
    Samples m_ready;
    int m_toneSample = 0;
};

}  // namespace vindral
