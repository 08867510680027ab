#pragma once

#include <functional>
#include <stop_token>

#include "deck/avc.h"
#include "dv/dif.h"

namespace vindral {

/// A recording that the link times against its output. The routines run on a thread of the link,
/// which holds no lock meanwhile: they may send commands.
struct TimedRecording {
    int frames = 0;
    int delay = 0;   ///< Frame periods from `record` until the first frame goes out.
    int flying = 0;  ///< `recordPause` comes this many frames after the last; negative for before it.
    std::function<void()> record;
    std::function<void()> recordPause;
    std::function<void()> started;
    std::function<void()> done;
};

/// The connection to a DV deck: frames in or frames out, one direction at a time, and AV/C commands.
/// `VirtualDeck` is one; a driver for IEEE 1394 hardware would be another. Calls may come from any
/// thread, except that `Open` and `Close` are for one at a time.
class DvLink {
public:
    virtual ~DvLink() = default;

    virtual bool Open(Standard standard) = 0;
    virtual bool Close() = 0;

    /// Sends a command and replaces it with the response. False when none came.
    virtual bool MirelSendAVCCommand(avc::Frame& frame) = 0;

    /// Pauses or runs whichever stream is active.
    virtual bool SetStreamRunning(bool running) = 0;

    // Input. Frames are numbered from 0 at `PrepareInput`, and are released in that order.

    virtual bool PrepareInput() = 0;
    virtual bool RunInput() = 0;
    virtual bool PauseInput() = 0;
    virtual bool StopInput() = 0;

    /// The number of frames received, as soon as it is above `known` or a stop is requested.
    virtual int WaitForInputFrames(int known, std::stop_token stop) = 0;

    /// Valid until it is released.
    virtual ConstByteSpan InputFrame(int number) = 0;
    virtual void ReleaseInputFrame(int number) = 0;

    // Output. Frames are numbered from 0 at `StartOutput`. Out of frames, the link repeats the last.

    virtual bool StartOutput() = 0;
    virtual bool StopOutput() = 0;

    /// Where to put a frame before committing it; up to 31 frames past the position.
    virtual ByteSpan OutputBuffer(int number) = 0;

    /// Frames below `end` may go out; a smaller `end` takes later ones back. False after a fault.
    virtual bool CommitOutput(int end) = 0;

    /// The frame now being sent.
    virtual int OutputPosition() = 0;

    /// Holds the output until the deck records, then lets it run.
    virtual bool StartTimedRecording(TimedRecording recording) = 0;

    /// Calls `recordPause`, and never `done`. False when no timed recording is under way.
    virtual bool AbortTimedRecording() = 0;
};

}  // namespace vindral
