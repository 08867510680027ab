#pragma once

#include <functional>
#include <optional>

#include "devlib/deck_commands.h"
#include "editor/engine/capture/tape_distance.h"
#include "platform/clock.h"

namespace vindral {

class CAVIThread;

/// How the frame that came in last is counted; until one has, as the settings say.
TimecodeFormat TapeTimecodeFormat();

/// Whether a command is done once the deck reports its state, or only when the time code bears
/// that out by running or by standing still.
enum class Confirm { State, Motion };

/// Commands the deck for an engine, and waits for it to obey. The deck tells its state only when it
/// is asked, so every wait looks at intervals and has a limit.
///
/// A wait gives up when the engine is called off: at a stop request, or when its mode is `Stopped`.
class DeckDriver {
public:
    static constexpr std::chrono::milliseconds kPollInterval{30};
    static constexpr std::chrono::seconds kReadyLimit{10};

    explicit DeckDriver(const CAVIThread& engine) : m_engine(engine) {}

    bool IsCalledOff() const;
    /// The user's way of calling it off, which needs no word of why.
    bool IsStopRequested() const;
    int FramesPerSecond() const;

    /// The time code of the last frame that came in, else the deck's own; or `kUnknownPosition`.
    int Position() const;
    /// The deck's own, which is also right while it winds without a picture.
    int AskPosition() const;
    /// `TapeDistance` as this tape counts its frames.
    int Distance(int from, int to) const { return TapeDistance(from, to, TapeTimecodeFormat()); }

    /// Repeats the command until the deck thread takes it.
    bool DeckCommandRetry(DeckCommand command) const;
    /// Also waits for its effect. For an engine that is not capturing it looks only once.
    bool DeckCommandWait(DeckCommand command, DeckState expected, Confirm confirm = Confirm::Motion) const;
    /// Stops the tape even for an engine that is called off.
    void StopDeck() const;
    /// Due before a capture from where the tape stands: a paused deck sends its frame over and over.
    void StopIfPaused() const;

    bool WaitDeckReady(Clock::Duration limit = kReadyLimit) const;
    /// Waits until the deck is ready and its position known.
    bool WaitForPosition(Clock::Duration limit) const;
    /// Waits until `done()`. On the windows' thread it keeps them alive.
    bool WaitUntil(Clock::Duration limit, const std::function<bool()>& done) const;
    /// True when the whole time has passed.
    bool WaitPumping(Clock::Duration duration) const;

private:
    const CAVIThread& m_engine;
};

/// Follows the readings of a position, to tell a tape that moves from one that stands.
class MotionWatch {
public:
    /// Takes a reading. True when it differs from the one before, as the first always does.
    bool Changed(int position);
    Clock::Duration StillFor() const { return Clock::Process().Now() - m_lastChange; }

private:
    std::optional<int> m_position;
    Clock::Time m_lastChange = Clock::Process().Now();
};

}  // namespace vindral
