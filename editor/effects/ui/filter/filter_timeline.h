#pragma once

namespace vindral {

class CMltAvi;

/// The timeline, as the filter dialogs drive it.
class FilterTimeline {
public:
    virtual ~FilterTimeline() = default;

    virtual CMltAvi& Engine() const = 0;
    /// False while the view is locked, or the deck, a capture or a render has the output.
    virtual bool CanPlay() const = 0;

    /// From the engine's position, over its in-out range.
    virtual void StartPlayback() = 0;
    /// Returns at once when nothing plays.
    virtual void StopPlaybackAndWait() = 0;
    /// Stops playback, moves to the frame and scrolls to it. Its picture may take a frame period.
    virtual void JumpToFrame(int frame) = 0;
    /// Stops playback, shows the Main AV clip's first frame and scrolls to it.
    virtual void GoToMainAvClip(int clip) = 0;
};

}  // namespace vindral
