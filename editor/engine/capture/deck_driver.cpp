#include "editor/engine/capture/deck_driver.h"

#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/media/avi_thread.h"
#include "platform/user_interface.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

constexpr auto kRetryLimit = 10s;
constexpr auto kCommandLimit = 20s;
/// A tape stands once its time code has for this long, and runs once that has changed so often.
constexpr auto kStandingTime = 500ms;
constexpr int kRunningChanges = 10;

bool IsDeckStable() { return ReadDeckStatusBlock().isStable(); }

bool BringsTapeToRest(DeckCommand command) {
    constexpr DeckCommand kStopping[] = {DECK_KEY_STOP,           DECK_KEY_PAUSE,         DECK_KEY_NEXT_FRAME,
                                         DECK_KEY_PREVIOUS_FRAME, DECK_KEY_STEP,          DECK_CMD_STOP,
                                         DECK_CMD_RECORD_PAUSE,   DECK_CMD_PAUSE,         DECK_CMD_NEXT_FRAME,
                                         DECK_CMD_REVERSE_PAUSE,  DECK_CMD_PREVIOUS_FRAME};
    return std::ranges::find(kStopping, command) != std::end(kStopping);
}

/// The end of a wait. A change of mode is work for the device's threads, which takes no less time
/// on a fast clock. So a deck that is still at it gets the whole limit on the wall clock too.
class Deadline {
public:
    explicit Deadline(Clock::Duration limit)
        : m_time(Clock::Process().Now() + limit), m_wallTime(std::chrono::steady_clock::now() + limit) {}

    bool HasPassed() const {
        if (Clock::Process().Now() < m_time) return false;
        const bool changingMode = ZekIsConnectedDV() && !IsDeckStable();
        return !changingMode || std::chrono::steady_clock::now() >= m_wallTime;
    }

private:
    Clock::Time m_time;
    std::chrono::steady_clock::time_point m_wallTime;
};

/// Asks at least once, so that what is done already counts even after giving up.
bool Poll(Clock::Duration limit, const std::function<bool()>& done, const std::function<bool()>& givenUp) {
    const Deadline deadline(limit);
    for (;;) {
        // Read first: a thread that is held up between the two must not miss what happened meanwhile.
        const bool isLastLook = deadline.HasPassed();
        if (done()) return true;
        if (isLastLook || givenUp()) return false;
        Clock::Process().SleepFor(DeckDriver::kPollInterval);
        Ui().ProcessEvents();
    }
}

}  // namespace

TimecodeFormat TapeTimecodeFormat() {
    const Standard standard = DeviceStandard();
    const std::optional<RecordedTimecode> seen = ReadDeckStatusBlock().timecode(standard);
    return seen ? TimecodeFormat{standard, seen->dropFrame} : DeviceTimecodeFormat();
}

bool MotionWatch::Changed(int position) {
    if (position == m_position) return false;
    m_position = position;
    m_lastChange = Clock::Process().Now();
    return true;
}

bool DeckDriver::IsCalledOff() const {
    return m_engine.IsStopRequested() || m_engine.GetMode() == TransportMode::Stopped;
}

bool DeckDriver::IsStopRequested() const { return m_engine.IsStopRequested(); }

int DeckDriver::FramesPerSecond() const { return vindral::FramesPerSecond(m_engine.GetStandard()); }

int DeckDriver::Position() const { return m_engine.GetFrameTimecode().frame; }

int DeckDriver::AskPosition() const {
    const std::int32_t packed = ZekGetTimecode();
    return packed < 0 ? kUnknownPosition : ToFrameNumber(UnpackTimecode(packed), TapeTimecodeFormat());
}

bool DeckDriver::DeckCommandRetry(DeckCommand command) const {
    return WaitUntil(kRetryLimit, [command] { return ZekDeckControl(command); });
}

bool DeckDriver::DeckCommandWait(DeckCommand command, DeckState expected, Confirm confirm) const {
    if (!DeckCommandRetry(command)) return false;
    MotionWatch motion;
    int changes = 0;
    const auto obeyed = [&] {
        if (!ReadDeckStatusBlock().isStableIn(expected)) return false;
        const int position = Position();
        changes += motion.Changed(position);
        if (BringsTapeToRest(command)) return confirm == Confirm::State || motion.StillFor() > kStandingTime;
        if (position == kUnknownPosition) changes = 0;
        return changes > (confirm == Confirm::State ? 0 : kRunningChanges);
    };
    return Poll(kCommandLimit, obeyed,
                [this] { return IsCalledOff() || m_engine.GetMode() != TransportMode::Capturing; });
}

void DeckDriver::StopDeck() const {
    const auto disconnected = [] { return !ZekIsConnectedDV(); };
    const auto stopIsTaken = [] { return ZekDeckControl(DECK_CMD_STOP); };
    if (Poll(kRetryLimit, stopIsTaken, disconnected)) Poll(kReadyLimit, IsDeckStable, disconnected);
}

void DeckDriver::StopIfPaused() const {
    if (IsPaused(ReadDeckStatusBlock().state)) StopDeck();
}

bool DeckDriver::WaitDeckReady(Clock::Duration limit) const { return WaitUntil(limit, IsDeckStable); }

bool DeckDriver::WaitForPosition(Clock::Duration limit) const {
    return WaitUntil(limit, [this] { return IsDeckStable() && Position() != kUnknownPosition; });
}

bool DeckDriver::WaitUntil(Clock::Duration limit, const std::function<bool()>& done) const {
    return Poll(limit, done, [this] { return IsCalledOff(); });
}

bool DeckDriver::WaitPumping(Clock::Duration duration) const {
    WaitUntil(duration, [] { return false; });
    return !IsCalledOff();
}

}  // namespace vindral
