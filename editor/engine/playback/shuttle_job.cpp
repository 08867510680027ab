#include "editor/engine/playback/shuttle_job.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "devlib/halvo32.h"
#include "editor/engine/compose/composition.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/playback/transport.h"

namespace vindral {
namespace {

/// So few frames stay queued when the speed changes, that the output follows at once.
constexpr int kQueuedAfterSpeedChange = 2;

}  // namespace

ShuttleJob::ShuttleJob(Transport& transport) : m_transport(transport), m_output(transport.output) {}

void ShuttleJob::RunShuttle() {
    Composition& composition = m_transport.composition;
    m_transport.head.position = m_transport.Clamped(m_transport.head.position);
    composition.filters.BeginClipFilters();

    if (m_transport.BeginOutput()) {
        // Stills that wait in the queue would count as places that the shuttle has been.
        m_output.DropQueued(1);
        m_firstFrame = m_output.Next();
        ShuttleLoop();
        DropQueued(1);
    }

    composition.filters.SetRealTime(false);
    composition.filters.EndClipFilters();
    composition.transitions.End();
    if (!m_transport.m_bKeepShuttleSpeed.exchange(false)) m_transport.m_nShuttleSpeed = 0;
}

void ShuttleJob::ShuttleLoop() {
    const CAVIThread& engine = m_transport.engine;
    while (engine.GetMode() == TransportMode::Shuttling && !engine.IsStopRequested()) {
        const int speed = m_transport.m_nShuttleSpeed;
        if (speed != m_motion.speed) TakeSpeed(speed);

        if (!(m_motion.speed == 0 ? StandStill() : Move())) return;

        const int showing = RtuGetPlaybackFrame();
        if (showing >= m_firstFrame) m_transport.head.statusFrame = m_output.TimelineFrameOf(showing);
    }
}

void ShuttleJob::TakeSpeed(int speed) {
    m_previousSpeed = std::exchange(m_motion.speed, speed);
    m_holdsLeft = 0;
    m_shown = false;
    // A picture that comes to a stand keeps its place on the screen.
    if (speed != 0) m_motion.swapFields = speed < 0;
    m_transport.composition.filters.SetRealTime(std::abs(speed) == kShuttleIndexX1);
    DropQueued(kQueuedAfterSpeedChange);
}

bool ShuttleJob::Move() {
    if (m_shown && m_holdsLeft == 0 && IsAtEnd()) {
        StopOnceEndIsShowing();
        return true;
    }

    m_motion.repeated = m_holdsLeft != 0;
    if (m_motion.repeated) {
        --m_holdsLeft;
    } else {
        const ShuttlePace pace = PaceOfShuttleSpeed(m_motion.speed);
        m_holdsLeft = pace.hold;
        m_transport.head.position = m_transport.Clamped(m_transport.head.position + pace.step);
    }
    return Show();
}

bool ShuttleJob::StandStill() {
    if (!m_shown) return Show();
    Rest();
    return true;
}

bool ShuttleJob::Show() {
    m_motion.field = IsShuttleStepDue(m_motion.speed, m_holdsLeft, m_previousSpeed);
    m_motion.afterCut = !std::exchange(m_shown, true);
    if (!QueueStillFrame(m_transport, m_transport.head.position, m_motion)) return false;
    m_firstFrame = std::min(m_firstFrame, m_output.Next() - 1);  // The output may have begun anew.
    return true;
}

bool ShuttleJob::IsAtEnd() const {
    const int position = m_transport.head.position;
    return m_motion.speed > 0 ? position >= m_transport.Length() - 1 : position == 0;
}

void ShuttleJob::StopOnceEndIsShowing() {
    // A change of speed drops the queue, and would stop short of the end.
    if (m_output.Queued() > kQueuedAfterSpeedChange) return Rest();
    int unchanged = m_motion.speed;
    m_transport.m_nShuttleSpeed.compare_exchange_strong(unchanged, 0);
}

void ShuttleJob::DropQueued(int keep) {
    if (m_output.DropQueued(std::max(keep, m_firstFrame + 1 - RtuGetPlaybackFrame()))) {
        m_transport.head.position = m_output.TimelineFrameOf(m_output.Next() - 1);
    }
}

void ShuttleJob::Rest() {
    if (m_output.Queued() <= 1) return m_transport.rest.WhileStanding();
    m_transport.rest.ForHalfAFrame(m_transport.composition.standard);
}

}  // namespace vindral
