#include "editor/engine/playback/frame_steps.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "devlib/halvo32.h"
#include "editor/engine/playback/still_frame.h"
#include "editor/engine/playback/transport.h"
#include "platform/scoped_value.h"
#include "platform/user_interface.h"

namespace vindral {
namespace {

constexpr int kStepsBeforeSpeedingUp = 90;
/// So few frames stay queued when the keys change, that the output follows them at once.
constexpr int kQueuedAfterKeyChange = 3;

/// The forward speed that the keys beside Shift ask for; nothing when none is down.
std::optional<int> SpeedOfKeys() {
    const bool control = Ui().IsKeyDown(Key::Control);
    if (Ui().IsKeyDown(Key::Space)) return control ? kShuttleIndexX4 : kShuttleIndexX1;
    return control ? std::optional(kShuttleIndexX16) : std::nullopt;
}

class Stepper {
public:
    Stepper(Transport& transport, StepDirection direction)
        : m_transport(transport), m_output(transport.output), m_sign(static_cast<int>(direction)) {}

    void StepOnce() {
        if (Step(kShuttleIndexX1)) Announce(m_transport.head.position);
    }

    void StepWhileHeld() {
        m_transport.head.statusFrame = m_transport.head.position.load();
        std::optional<int> chosen = SpeedOfKeys();
        int steps = 0;
        do {
            const int usual = steps++ < kStepsBeforeSpeedingUp ? kShuttleIndexX4 : kShuttleIndexX8;
            if (!Step(chosen.value_or(usual))) return;
            AnnounceWhatIsShowing();
            Ui().ProcessEvents();
            if (const auto before = std::exchange(chosen, SpeedOfKeys()); chosen != before) {
                FallBack(kQueuedAfterKeyChange);
            }
        } while (Ui().IsKeyDown(Key::Shift));

        FallBack(1);
        ShowFrameAt(m_transport, m_transport.head.position);
    }

private:
    bool Step(int forwardSpeed) {
        const int speed = m_sign * forwardSpeed;
        const int frame = m_transport.Clamped(m_transport.head.position + PaceOfShuttleSpeed(speed).step);
        m_transport.m_nShuttleSpeed = speed;
        m_transport.head.position = frame;
        const Motion motion{
            .kind = Motion::Kind::Step, .speed = speed, .afterCut = std::exchange(m_cut, false)};
        if (!QueueStillFrame(m_transport, frame, motion)) return false;
        m_firstStep = std::min(m_firstStep, m_output.Next() - 1);
        return true;
    }

    /// Drops the steps that are still to be shown, but for the first, and goes back to the last one left.
    void FallBack(int keep) {
        if (!m_output.DropQueued(std::max(keep, m_firstStep + 1 - RtuGetPlaybackFrame()))) return;
        m_cut = true;
        m_transport.head.position = m_output.TimelineFrameOf(m_output.Next() - 1);
    }

    void AnnounceWhatIsShowing() {
        const int showing = RtuGetPlaybackFrame();
        if (showing >= m_firstStep) m_transport.head.statusFrame = m_output.TimelineFrameOf(showing);
        Announce(m_transport.head.statusFrame);
    }

    void Announce(int frame) const { PostTo(m_transport.mainWindow, ID_ENGINE_FRAME, frame); }

    Transport& m_transport;
    OutputQueue& m_output;
    const int m_sign;
    int m_firstStep = std::numeric_limits<int>::max();  ///< As an output frame.
    bool m_cut = false;
};

}  // namespace

bool StepFrames(Transport& transport, StepDirection direction) {
    const ScopedValue stepping(transport.stepping, true);
    const bool held = Ui().IsKeyDown(Key::Shift);
    Stepper stepper(transport, direction);
    if (held) {
        stepper.StepWhileHeld();
    } else {
        stepper.StepOnce();
    }
    transport.m_nShuttleSpeed = 0;
    return held;
}

}  // namespace vindral
