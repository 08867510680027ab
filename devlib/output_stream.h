#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "devlib/audio_ring.h"
#include "devlib/device_core.h"

namespace vindral {

/// DV output: makes published frames into complete DV frames, and feeds them to the link.
///
///     sent ... position ... fed ... prepared ... wanted (published)
///
/// A thread of its own encodes the pictures, so that the program composes the next frame meanwhile.
/// The program stays a slot short of the frames that are not yet sent, so it never writes a slot
/// that is being encoded, and the audio ring is longer still.
///
/// `FeedOutputFrames`, `Position` and `failed` are for any thread at any time; the rest is for one
/// thread at a time. Without a running stream, all of it does nothing.
class OutputStream {
public:
    OutputStream(DeviceCore& core, const AudioRing& ring);

    /// Starts the stream when DV output is on and the link opens. False only when input has the link:
    /// playback goes on without a stream when the link fails or no thread can be had to encode.
    bool StartUnlessInputHasLink();
    void Stop();

    /// The frame being sent, when there is a stream.
    std::optional<int> Position() const;
    bool failed() const { return m_failed; }

    /// Has the frames below `end` that are not yet prepared and fed, and returns at once: it takes their
    /// sound now, and their pictures and DV frames as it comes to them.
    void PrepareUpTo(int end);
    /// Returns once the frames below `end` are fed, or there is no stream.
    void WaitUntilFed(int end);
    /// Withdraws the frames from `end` on; the picture of none of them is being read once it returns.
    void TakeBack(int end);

    /// The DV frame that frame `frame` decodes to: it is sent instead of an encode of the picture.
    /// It holds for that publication of the frame only.
    void GiveDvFrame(int frame, ConstByteSpan dv);
    /// Frame `frame` has the picture of the frame before, whose DV frame it takes in the same way.
    void RepeatDvFrame(int frame);

    /// Goes on up to that frame, stays on it, and feeds nothing after it until `Resume`.
    void PauseAt(int frame);
    void Resume();

    void FeedOutputFrames();

private:
    enum class State { Closed, Running, Paused };

    bool HasEncoder();
    bool OpenAndStart();
    void CloseLink();
    enum class Given { Nothing, DvFrame, FrameBefore };

    /// A slot as the encoder thread has it: what it takes of a frame when the frame is published,
    /// so that the program may go on with the sound and the DV slots, and the frame it makes of that.
    struct Staged {
        int givenFor = -1;  ///< The frame that `given` is for.
        Given given = Given::Nothing;
        DvAudioFormat format;
        FrameAudioBuffer sound{};
        std::size_t soundValues = 0;
        Bytes ready;  ///< What is fed.
    };

    Staged& StagedFor(int frame) { return m_staged[static_cast<unsigned>(frame) % m_staged.size()]; }
    void Stage(int frame);
    bool Give(int frame, Given what);
    void Encode(const std::stop_token& stop);
    void PrepareFrame(int frame, Given given);
    void FeedLocked();
    void Commit();

    DeviceCore& m_core;
    const AudioRing& m_ring;

    std::mutex m_mutex;  ///< Held while feeding, and for every change of what follows.
    std::condition_variable_any m_changed;
    std::atomic<State> m_state = State::Closed;
    std::atomic<bool> m_failed = false;
    int m_prepared = 0;
    int m_fed = 0;
    int m_wanted = 0;
    int m_pausedEnd = 0;           ///< While paused, no frame from it on is fed.
    bool m_preparing = false;      ///< Frame `m_prepared` is being encoded.
    std::vector<Staged> m_staged;  ///< By slot.

    std::jthread m_encoder;
};

}  // namespace vindral
