#pragma once

#include <atomic>
#include <optional>

#include "dv/picture.h"
#include "dv/timecode.h"
#include "editor/engine/media/engine_job.h"
#include "editor/engine/playback/audio_ring_writer.h"

namespace vindral {

struct ComposedFrame;

/// The frames on their way out through the device, picture and sound.
///
///          showing                  next
///     ... |   7   |   8   |   9   |  10  | ...     output frames, counted from `Begin`
///          `----- published -----'  being filled
///
/// The device stays on the last published frame, so it never passes `Next`. One thread fills at a
/// time; any may ask for the state and the counts.
class OutputQueue {
public:
    explicit OutputQueue(Standard standard) : m_standard(standard) {}

    /// Takes the device for output, with the project's sound format. False while it captures or
    /// plays for someone else.
    bool Begin();
    void End();
    /// Whether what `Begin` set up still works, and still has the project's format.
    bool IsUsable() const;
    /// Starts the device, or lets it go on after a pause.
    bool Run();

    OutputState State() const { return m_nOutputState; }
    void SetState(OutputState state) { m_nOutputState = state; }
    int Next() const { return m_nNextOutputFrame; }
    void SetNext(int outputFrame) { m_nNextOutputFrame = outputFrame; }
    /// The published frames from the one that is showing on.
    int Queued() const;
    /// The most that may be queued when another is filled.
    static int Capacity();

    PictureView PictureOf(int outputFrame) const;
    /// Which frame of the timeline a published frame shows.
    int TimelineFrameOf(int outputFrame) const;
    AudioRingWriter& Ring() { return m_ring; }

    /// Gives an output frame its sound, and silence after it. This may run ahead of the pictures,
    /// on a thread of its own.
    void WriteSound(int outputFrame, std::span<const std::int16_t> samples);
    void WriteSilence(int outputFrame);

    /// False when the device has stood still for a second.
    bool WaitUntilQueuedAtMost(int frames) const;
    /// Notes behind the next picture what it shows. Without a source time code, that word is 0.
    void RecordOutputFrame(int timelineFrame, int beginTimecode, const std::optional<Timecode>& source);
    /// Where the device takes DV frames rather than pictures, this is what it sends for the next
    /// frame. Returns the device's copy, or nothing.
    ByteSpan SetDvFrame(ConstByteSpan dv);
    /// Tells the device what the next picture is: the DV frame that it sends, where it takes them;
    /// else, when the picture is a source frame as it stands or the picture before, that it need not
    /// encode it.
    void SetComposedFrame(const ComposedFrame& composed);
    /// Fills the next picture and DV frame with the ones before; black when there are none.
    void RepeatPicture();
    void Publish();
    /// Has a paused device show its picture again, after that was changed in place.
    void ShowAgain() const;
    /// Takes back all but that many of the queued frames, and says whether there were more.
    bool DropQueued(int keep);

private:
    const Standard m_standard;
    std::atomic<OutputState> m_nOutputState = OutputState::None;
    std::atomic<int> m_nNextOutputFrame = 0;
    AudioRingWriter m_ring;
    int m_rateCode = 0;
};

}  // namespace vindral
