#pragma once

#include <memory>
#include <optional>

#include "dv/picture.h"

namespace vindral {

class CMltAvi;
struct Composition;
struct RenderFrame;
struct Transition;

/// Has an engine to itself for a save, a pre-render or an export. While it lives the sources stay
/// open, and the engine takes no edits, plays nothing and shows no stills.
class RenderSession {
public:
    /// Stops playback and opens whatever the frames need. Null while the engine captures or has
    /// another session. For the windows' thread; any thread may use and end the session.
    static std::unique_ptr<RenderSession> Begin(CMltAvi& engine);

    RenderSession(const RenderSession&) = delete;
    RenderSession& operator=(const RenderSession&) = delete;
    ~RenderSession();

    CMltAvi& Engine() const { return m_engine; }
    Composition& GetComposition() const;

    /// Spares the device encoding the mirrored pictures: it sends their DV frames until the end.
    void UseEncodedOutput();
    /// Gives the waveform and vectorscope a composed picture, as playback does.
    void ProbeScope(ConstPictureView picture) const;
    /// Shows the picture on the scopes, and on the DV output while that runs: a save waits until the
    /// output is at most a second ahead, an export until there is room in the output's queue. Neither
    /// waits for a device that has stood still for a second.
    void Mirror(int frame, ConstPictureView picture, ConstByteSpan dv);
    void MirrorInDevicesPace(int frame, ConstPictureView picture, ConstByteSpan dv);
    /// The same for a frame of a save that was drawn; a copied one has no picture to show.
    void Mirror(const RenderFrame& frame);
    /// Puts the play head on a frame that is being rendered ahead, so that the timeline shows how far
    /// the render has come.
    void MovePlayHead(int frame);

    /// Drops the transition's render as an edit of it would, though the session holds the engine:
    /// for a render of it that was begun anew and did not finish.
    void DiscardTransitionRender(const Transition& transition);

private:
    explicit RenderSession(CMltAvi& engine);

    CMltAvi& m_engine;
    std::optional<int> m_outputModeBefore;
};

}  // namespace vindral
