#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "dv/frame_audio.h"
#include "dv/frame_range.h"
#include "dv/picture.h"
#include "editor/engine/compose/frame_slot.h"
#include "editor/engine/compose/layer_decoder.h"

namespace vindral {

class BufferRelease;

/// One frame on its way through a render. Its buffers serve again for a later frame.
struct RenderFrame {
    enum class Kind {
        Copied,  ///< `dv` is a stored frame, bit for bit.
        Drawn,   ///< `dv` is `picture`, encoded: 4:3 and without sound.
        Lost,    ///< It could not be read or encoded.
    };

    int number = 0;
    Kind kind = Kind::Copied;
    /// Drawn only after the frames before it that are drawn in turn. A maker clears it for a frame
    /// whose drawing keeps no state, which may then be drawn beside others.
    bool drawnInTurn = true;
    Bytes dv;
    std::optional<Picture> picture;
    /// Channels 3 and 4 of 12-bit sound in `dv` as it was read, kept before a drawn frame is encoded:
    /// the engine mixes only the first two, so a frame whose sound is packed anew may keep them.
    FrameAudioBuffer otherChannels{};
    std::size_t otherChannelValues = 0;

    // What a maker keeps from one step to the next.
    bool wasWide = false;
    FrameSlot slot;
    DecodedLayers decoded;

    /// The picture is made for the first frame that needs one.
    PictureView pictureOf(Standard standard) { return picture ? *picture : picture.emplace(standard); }
    /// Takes channels 3 and 4 from `dv`, once it has been read.
    void KeepOtherChannels();
    ConstSampleSpan keptOtherChannels() const { return std::span(otherChannels).first(otherChannelValues); }
};

/// Makes the pictures of a render, in two steps.
class FrameMaker {
public:
    virtual ~FrameMaker() = default;

    /// Reads the frame, and decodes what drawing it will need. Several threads call it at once.
    virtual RenderFrame::Kind Fetch(RenderFrame& frame) const = 0;
    /// Fills the picture of a frame that is to be drawn. Frames drawn in turn come one at a time and
    /// in their order, since filters may keep state; the others come on any thread at any time.
    virtual void Draw(RenderFrame& frame, PictureView picture) = 0;
    /// Hands over, to be freed, what only drawing needs, once no frame is being drawn. A frame
    /// drawn after that makes it anew.
    virtual void ReleaseBuffers(BufferRelease&) {}
};

/// Works on a few frames at once, with a thread for each processor that memory allows, and hands
/// them out in order.
///
///     fetch (side by side) --> draw (in turn, or side by side) --> encode (side by side) --> Next
///                         \------------------------ copied -------------------------/
class RenderPipeline {
public:
    RenderPipeline(FrameMaker& maker, Standard standard, FrameRange range);
    ~RenderPipeline();

    /// Waits for the next frame, which is the caller's until the next call. Null after the last.
    RenderFrame* Next();
    /// Ends the workers, and hands what their frames held over to be freed. No frames follow.
    void ReleaseBuffers(BufferRelease& release);

    /// The threads that a render of this many frames gets: one for each processor that the
    /// process may use, as far as the memory for their frames goes.
    static int WorkerCount(Standard standard, FrameRange range);
    /// How far ahead of the caller the workers may go.
    int FramesUnderWay() const { return static_cast<int>(m_places.size()); }

private:
    enum class Step { Fetch, Draw, Encode, Done };

    struct Place {
        RenderFrame frame;
        Step step = Step::Done;
        bool inHand = false;  ///< A worker is at this step.
    };

    /// The places of the frames under way, each with its DV frame; a picture is made for the first
    /// frame of a place that is drawn.
    void AllocRenderBuffers(int workers);
    /// Ends the workers, and then frees what their frames held.
    void FreeRenderBuffers();
    void StopWorkers();

    void Work(const std::stop_token& stop);
    Place* FindWork();
    /// Whether a frame drawn in turn, not yet drawn, keeps the frames after it from being drawn.
    static bool HoldsBackLaterDraws(const Place& place);
    /// Whether the frame of a place, which has begun, may take its next step now.
    bool IsDue(const Place& place);
    Step Perform(Step step, RenderFrame& frame);
    /// After a step, under the lock.
    void KeepSpareLayers(Step done, Step next, RenderFrame& frame);
    Place& PlaceOf(int index) { return m_places[index % m_places.size()]; }

    FrameMaker& m_maker;
    const Standard m_standard;
    const FrameRange m_range;

    std::mutex m_mutex;
    std::condition_variable_any m_workWaits;
    std::condition_variable m_frameDone;
    std::vector<Place> m_places;  ///< Never resized while a worker runs.
    /// Decoded layers of frames that have been drawn, for the next frame begun: only the frames
    /// between their fetch and their draw hold any.
    std::vector<DecodedLayers> m_spareLayers;
    int m_begun = 0;  ///< Frames that have been given a place,
    int m_taken = 0;  ///< and that the caller has been given.
    std::vector<std::jthread> m_workers;
};

}  // namespace vindral
