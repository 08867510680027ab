#include "editor/engine/capture/record_pause.h"

#include <cstdlib>

#include "devlib/halvo32.h"

namespace vindral {
namespace {

using namespace std::chrono_literals;

constexpr auto kRunUpTime = 700ms;
constexpr auto kLongRunUpTime = 1s;
constexpr auto kPauseTime = 1s;
constexpr auto kFirstStepTime = 2s;
constexpr auto kStepTime = 800ms;
constexpr auto kSettlingTime = 2500ms;

/// The commands that bring the tape onto a frame from one side.
struct Side {
    int sign;
    DeckCommand leave;
    DeckCommand pause;
    DeckCommand step;
};

constexpr Side kFromBefore{1, DECK_CMD_PLAY_X1_REVERSE, DECK_CMD_PAUSE, DECK_CMD_NEXT_FRAME};
constexpr Side kFromBehind{-1, DECK_CMD_PLAY, DECK_CMD_REVERSE_PAUSE, DECK_CMD_PREVIOUS_FRAME};

bool Send(const DeckDriver& deck, DeckCommand command, Clock::Duration wait) {
    if (!deck.DeckCommandRetry(command) || !deck.WaitPumping(wait)) return false;
    deck.WaitDeckReady();
    return !deck.IsCalledOff();
}

/// A transport has slack when it turns round. Leaving the frame and stepping back onto it takes that up.
bool ReturnFrom(const DeckDriver& deck, const Side& side, Clock::Duration runUp) {
    const int frame = deck.AskPosition();
    if (frame == kUnknownPosition) return true;
    if (!Send(deck, side.leave, runUp) || !Send(deck, side.pause, kPauseTime)) return false;
    MotionWatch motion;
    for (Clock::Duration wait = kFirstStepTime;; wait = kStepTime) {
        const int position = deck.AskPosition();
        const bool isShort = position != kUnknownPosition && deck.Distance(position, frame) * side.sign > 0;
        if (!isShort || !motion.Changed(position)) return true;
        if (!Send(deck, side.step, wait)) return false;
    }
}

/// Ends in forward pause, whichever way it steps.
bool StepBy(const DeckDriver& deck, int frames, DeckState pause) {
    if (frames == 0) return true;
    const Side& side = frames > 0 ? kFromBefore : kFromBehind;
    const bool turnsRound = (frames > 0) == (pause == DeckState::ReversePause);
    if (turnsRound && !ReturnFrom(deck, side, kRunUpTime)) return false;
    for (int step = 0; step < std::abs(frames); ++step) {
        if (!Send(deck, side.step, kStepTime)) return false;
    }
    return frames > 0 || ReturnFrom(deck, kFromBefore, kLongRunUpTime);
}

}  // namespace

bool CueRecordPause(const DeckDriver& deck, bool skipSettling) {
    const DeckState state = ReadDeckStatusBlock().state;
    if (state == DeckState::RecordPause) return true;
    if (IsPaused(state) && !StepBy(deck, ZekGetAdjustment(ADJ_SYNCREC_TIMING), state)) return false;
    deck.DeckCommandWait(DECK_CMD_RECORD_PAUSE, DeckState::RecordPause);
    return !IsPaused(state) || skipSettling || deck.WaitPumping(kSettlingTime);
}

}  // namespace vindral
