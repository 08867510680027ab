#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "dv/frame_range.h"
#include "platform/notification.h"

namespace vindral {
class CMltAvi;
}

namespace vindral::timeline {

/// Moves the play head: starts and stops the engine's jobs, and has it show single frames.
class TimelineTransport : public QObject {
    Q_OBJECT

public:
    explicit TimelineTransport(CMltAvi& engine);

    void SetJobOwner(WindowHandle owner) { m_owner = std::move(owner); }
    void SetHardwareBusy(bool busy) { m_hardwareBusy = busy; }
    bool IsHardwareBusy() const { return m_hardwareBusy; }
    static bool IsDriverBusy();

    int PlayHead() const { return m_playHead; }
    /// Takes the play head from the engine.
    void FollowEngine();

    /// Plays the range, or else on from the play head.
    bool StartPlayback(bool loop, std::optional<FrameRange> range);
    void StopPlaybackAndWait(bool reposition);
    void ToggleShuttle();
    bool IsRunning() const;

    /// In silence.
    void JumpToFrame(int frame);
    void ShowCurrentFrame();
    /// The play head moves at once; its picture goes through ShowPaced.
    void JumpToFramePaced(int frame);
    /// With the frame's sound.
    void Step(int direction);
    /// In silence, to the edit point before or after the play head, by the sign.
    void GoToEditPoint(int direction);
    /// In silence, to the clip's first frame.
    void GoToMainAvClip(int clip);
    void Scrub(int frame);

    /// Runs `show`, which sends a frame to the output. A mouse moves far more often than the output
    /// takes a frame, so within a frame period of the last one it waits, and a later one replaces it.
    void ShowPaced(std::function<void()> show);
    /// Drops the frames that a drag has queued, and shows the play head's.
    void EndDrag();

signals:
    void PlayHeadMoved(int frame);

private:
    bool CanUseOutput() const { return !m_hardwareBusy && !IsDriverBusy(); }
    int Clamped(int frame) const;
    void PrepareFullPreroll();
    /// Has the engine move the play head with `move`, which shows the frame; without the output, the
    /// play head goes to `frame` alone.
    void MoveInSilence(const std::function<void()>& move, const std::function<int()>& frame);
    void InSilence(const std::function<void()>& show);
    void ShowWaitingFrame();

    CMltAvi& m_engine;
    WindowHandle m_owner;
    bool m_hardwareBusy = false;
    int m_playHead = 0;
    QTimer m_pace;
    std::function<void()> m_waitingFrame;
};

}  // namespace vindral::timeline
