#include "editor/engine/capture/deck_seek.h"

#include <cstdlib>
#include <utility>

#include "devlib/halvo32.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

constexpr int kWindMarginSeconds = 60;
constexpr int kShuttleMarginSeconds = 10;
/// One reading may be a misread time code.
constexpr int kReadingsToArrive = 2;
constexpr int kReadingsToStall = 30;

constexpr auto kFirstReadingLimit = 10s;
constexpr auto kWindStartLimit = 15s;
constexpr auto kApproachStartLimit = 5s;
constexpr auto kApproachLimit = 90s;
constexpr auto kApproachStallLimit = 60s;
constexpr auto kRestAtTapeStart = 1s;
/// Longer than any tape takes to rewind.
constexpr auto kRewindLimit = 15min;

constexpr int kMaxSteps = 30000;
/// A deck may overshoot now and then. One that keeps turning round is stepping across a gap.
constexpr int kMaxTurns = 4;
constexpr auto kStepRepeatTime = 2s;
constexpr auto kStepStallLimit = 5s;

/// The deck's commands for one way along the tape.
struct Direction {
    int sign;
    DeckCommand wind;
    DeckCommand shuttle;
    DeckCommand approach;
    DeckCommand play;
    DeckCommand step;
};

constexpr Direction kForward{1,
                             DECK_CMD_FAST_FORWARD,
                             DECK_CMD_FAST_FORWARD_6,
                             DECK_CMD_FAST_FORWARD_1,
                             DECK_CMD_PLAY,
                             DECK_KEY_NEXT_FRAME};
constexpr Direction kBackward{-1,
                              DECK_CMD_REWIND,
                              DECK_CMD_FAST_REVERSE_6,
                              DECK_CMD_FAST_REVERSE_1,
                              DECK_CMD_PLAY_X1_REVERSE,
                              DECK_KEY_PREVIOUS_FRAME};

const Direction& Towards(int distance) { return distance > 0 ? kForward : kBackward; }

bool IsIn(DeckState state) { return ReadDeckStatusBlock().isStableIn(state); }
bool IsStandingPaused() { return IsIn(DeckState::PlayPause) || IsIn(DeckState::ReversePause); }

void PauseDeck(const DeckDriver& deck) {
    deck.DeckCommandWait(DECK_CMD_PAUSE, DeckState::PlayPause);
    deck.WaitDeckReady();
}

/// One journey of the tape to a target.
class Seek {
public:
    Seek(const DeckDriver& deck, int target)
        : m_deck(deck), m_target(target), m_second(deck.FramesPerSecond()) {}

    bool Run() {
        if (!FindPosition()) return false;
        if (std::abs(m_distance) > kWindMarginSeconds * m_second && !Wind()) return false;
        if (std::abs(m_distance) > kShuttleMarginSeconds * m_second && !Shuttle()) return false;
        if (std::abs(m_distance) < m_second) return true;
        const bool forward = m_distance > 0;
        if (!Approach(Towards(m_distance))) return false;
        // The time code leapt over the target. Go back before the leap, so that playing misses nothing.
        return !forward || m_distance > -m_second || Approach(kBackward);
    }

private:
    /// False, with the distance as it was, when the position is unknown.
    bool Measure(int position) {
        if (position != kUnknownPosition) m_distance = m_deck.Distance(position, m_target);
        return position != kUnknownPosition;
    }

    bool IsWithin(int margin, const Direction& direction) const {
        return m_distance * direction.sign < margin;
    }

    bool FindPosition() {
        if (!IsStandingPaused() && !IsIn(DeckState::Play) && !IsIn(DeckState::PlayX1)) PauseDeck(m_deck);
        if (m_deck.IsCalledOff()) return false;
        if (Measure(m_deck.Position())) return true;
        if (m_deck.DeckCommandWait(DECK_CMD_PLAY, DeckState::Play) && Measure(m_deck.Position())) return true;
        return RewindToTimecode();
    }

    /// The head is on blank tape, so the recordings lie behind it.
    bool RewindToTimecode() {
        if (!StartWinding(kBackward)) return false;
        bool found = false;
        m_deck.WaitUntil(kRewindLimit, [&] {
            found = Measure(m_deck.AskPosition());
            return found || IsIn(DeckState::Stop) || IsIn(DeckState::NoTape);
        });
        return found && SlowDown(kBackward);
    }

    bool StartWinding(const Direction& direction) {
        m_deck.DeckCommandWait(DECK_CMD_STOP, DeckState::Stop);
        if (m_deck.IsCalledOff() || !m_deck.DeckCommandRetry(direction.wind)) return false;
        m_deck.WaitDeckReady(kWindStartLimit);
        return true;
    }

    bool Wind() {
        const Direction& direction = Towards(m_distance);
        return StartWinding(direction) && RunUntilWithin(kWindMarginSeconds * m_second, direction);
    }

    bool Shuttle() {
        const Direction& direction = Towards(m_distance);
        return m_deck.DeckCommandRetry(direction.shuttle) &&
               RunUntilWithin(kShuttleMarginSeconds * m_second, direction);
    }

    /// A time code that stalls ends the run too: the next, slower one goes on from there.
    bool RunUntilWithin(int margin, const Direction& direction) {
        MotionWatch motion;
        int arrived = 0;
        int stalled = 0;
        const auto done = [&] {
            const int position = m_deck.AskPosition();
            stalled = motion.Changed(position) ? 0 : stalled + 1;
            arrived = Measure(position) && IsWithin(margin, direction) ? arrived + 1 : 0;
            return arrived == kReadingsToArrive || stalled == kReadingsToStall;
        };
        if (m_deck.WaitUntil(kFirstReadingLimit, [&] { return Measure(m_deck.AskPosition()); })) {
            m_deck.WaitUntil(kRewindLimit, done);
        }
        return SlowDown(direction);
    }

    /// Any state will do: at either end of the tape the deck comes to rest instead of playing.
    bool SlowDown(const Direction& direction) {
        if (m_deck.IsCalledOff() || !m_deck.DeckCommandRetry(direction.play)) return false;
        m_deck.WaitDeckReady();
        Measure(m_deck.Position());
        return !m_deck.IsCalledOff();
    }

    bool Approach(const Direction& direction) {
        if (!m_deck.DeckCommandRetry(direction.approach)) return false;
        m_deck.WaitDeckReady(kApproachStartLimit);
        const int margin = direction.sign > 0 ? m_second + m_second / 3 : m_second;
        MotionWatch motion;
        int arrived = 0;
        const auto isAtTapeEnd = [] { return IsIn(DeckState::Stop) || IsIn(DeckState::ReversePause); };
        m_deck.WaitUntil(kApproachLimit, [&] {
            const int position = m_deck.Position();
            if (Measure(position) && motion.Changed(position)) {
                arrived = IsWithin(margin, direction) ? arrived + 1 : 0;
            }
            return arrived == kReadingsToArrive || isAtTapeEnd() || motion.StillFor() > kApproachStallLimit;
        });
        if (!IsIn(DeckState::ReversePause)) return arrived == kReadingsToArrive || IsIn(DeckState::Stop);
        m_deck.DeckCommandWait(DECK_CMD_STOP, DeckState::Stop);
        return m_deck.WaitPumping(kRestAtTapeStart);
    }

    const DeckDriver& m_deck;
    const int m_target;
    const int m_second;  ///< In frames.
    int m_distance = 0;  ///< From the last known position to the target.
};

/// Steps once, and again when the deck seems to have missed the command. False when the tape stays.
bool Step(const DeckDriver& deck, const Direction& direction, int from) {
    const Clock::Time deadline = Clock::Process().Now() + kStepStallLimit;
    do {
        if (!deck.DeckCommandRetry(direction.step)) return false;
        deck.WaitDeckReady();
        if (deck.WaitUntil(kStepRepeatTime, [&] { return deck.Position() != from; })) return true;
    } while (IsStandingPaused() && !deck.IsCalledOff() && Clock::Process().Now() < deadline);
    return false;
}

}  // namespace

bool SeekDeck(const DeckDriver& deck, int target) {
    if (Seek(deck, target).Run()) return true;
    deck.StopDeck();
    return false;
}

StepOutcome StepDeckToFrame(const DeckDriver& deck, int target, Clock::Duration unknownLimit) {
    if (!IsStandingPaused()) PauseDeck(deck);
    int turns = 0;
    int lastSign = 0;
    for (int steps = 0; steps < kMaxSteps; ++steps) {
        if (deck.IsCalledOff() || IsIn(DeckState::Stop) || !deck.WaitForPosition(unknownLimit)) break;
        const int position = deck.Position();
        const int distance = deck.Distance(position, target);
        if (distance == 0) return StepOutcome::OnTarget;

        const Direction& direction = Towards(distance);
        turns += std::exchange(lastSign, direction.sign) == -direction.sign;
        if (turns == kMaxTurns) return StepOutcome::NextToTarget;
        if (!Step(deck, direction, position)) {
            return IsStandingPaused() && !deck.IsCalledOff() ? StepOutcome::NextToTarget
                                                             : StepOutcome::Failed;
        }
    }
    return StepOutcome::Failed;
}

}  // namespace vindral
