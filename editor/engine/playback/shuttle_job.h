#pragma once

#include "editor/engine/playback/still_frame.h"

namespace vindral {

class OutputQueue;

/// Moves through the timeline at `Transport::m_nShuttleSpeed`, which any thread may change, until
/// the engine is stopped. At either end the speed becomes 0.
class ShuttleJob {
public:
    explicit ShuttleJob(Transport& transport);

    void RunShuttle();

private:
    void ShuttleLoop();
    void TakeSpeed(int speed);
    bool Move();
    bool StandStill();
    bool Show();
    bool IsAtEnd() const;
    void StopOnceEndIsShowing();
    void DropQueued(int keep);
    void Rest();

    Transport& m_transport;
    OutputQueue& m_output;
    Motion m_motion{.kind = Motion::Kind::Shuttle};
    int m_firstFrame = 0;  ///< The first output frame that this job fills.
    int m_previousSpeed = 0;
    int m_holdsLeft = 0;
    bool m_shown = false;  ///< A frame has been queued at the present speed.
};

}  // namespace vindral
