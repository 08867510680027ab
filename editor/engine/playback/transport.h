#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "editor/engine/compose/audio_mixer.h"
#include "editor/engine/compose/compositor.h"
#include "editor/engine/compose/read_ahead.h"
#include "editor/engine/compose/shuttle_sound.h"
#include "editor/engine/playback/job_rest.h"
#include "editor/engine/playback/output_queue.h"
#include "platform/notification.h"

// How the timeline gets to the DV output:
//
//     still_frame.h    one frame, queued behind the others
//     frame_steps.h    the arrow keys     } made of still frames
//     shuttle_job.h    23 speeds          }
//     playback_job.h   real time, also to tape
//
// They share one `Transport`, and only one of them runs at a time.

namespace vindral {

class CAVIThread;
class ScopeFeed;
struct EditModes;

/// The engine's frame numbers, which the transport moves.
struct PlayHead {
    std::atomic<int>& position;
    std::atomic<int>& statusFrame;  ///< The frame that the output is showing.
    std::atomic<int>& cachedFrame;  ///< The frame that was heard last.
};

/// The working set of an output run. It lives from the first frame to `Transport::EndOutput`.
struct PlaybackBuffers {
    explicit PlaybackBuffers(Composition& composition);

    Compositor compositor;
    AudioMixer mixer;
    ShuttleSound shuttleSound{mixer};
    FrameSlot stillSlot;
    ConstByteSpan stillDv;  ///< The DV frame that stands for the last still.
    CReadfileCash readAhead;
};

/// What the last playback has done.
struct PlaybackTally {
    int frames = 0;     ///< That the device has put out.
    int underruns = 0;  ///< Times that the queue ran low.
};

/// The same as playback counts it, for any thread to read while it runs.
struct PlaybackCounters {
    std::atomic<int> frames = 0;
    std::atomic<int> underruns = 0;

    void Reset() {
        frames = 0;
        underruns = 0;
    }
    PlaybackTally Load() const { return {frames, underruns}; }
};

/// The state of an engine's output and of what drives it.
struct Transport {
    Transport(CAVIThread& owner, Composition& ownersComposition, PlayHead ownersHead);
    ~Transport();

    /// Has the output begun and the buffers there; an output that has failed is begun anew.
    bool BeginOutput();
    void EndOutput();
    void AllocPlaybackBuffers();
    void FreePlaybackBuffers();

    const EditModes& Modes() const;
    int Length() const;
    /// The nearest frame of the timeline; 0 when it is empty.
    int Clamped(int frame) const;
    /// Nothing while the on-screen display is off.
    std::optional<OsdState> Osd(OsdState::Transport transport) const;
    void ProbeScope(ConstPictureView picture) const;
    /// The field that `ADJ_PAUSE_FIELD` has a standing picture made from.
    static std::optional<FieldChoice> PauseField();

    CAVIThread& engine;
    Composition& composition;
    const PlayHead head;
    OutputQueue output;
    std::unique_ptr<PlaybackBuffers> buffers;
    JobRest rest;

    WindowHandle mainWindow;
    std::atomic<ScopeFeed*> m_hScope = nullptr;
    /// The next still shows this in place of the timeline's frame.
    std::optional<Picture> suppliedPicture;

    std::atomic<bool> m_bLoop = false;
    std::atomic<bool> m_bFullPreroll = false;
    std::atomic<bool> m_bPlaybackStarting = false;
    std::atomic<int> m_nFramesAhead = 0;
    PlaybackCounters tally;

    std::atomic<bool> m_bShuttle = false;
    std::atomic<int> m_nShuttleSpeed = 0;
    std::atomic<bool> m_bKeepShuttleSpeed = false;
    bool stepping = false;  ///< A step is under way; the events that it lets through must not move.
};

}  // namespace vindral
