#pragma once

#include <QCoreApplication>
#include <optional>

#include "devlib/deck_commands.h"
#include "dv/timecode.h"

namespace vindral {

/// The deck's time code as a frame number, as it was last heard; nothing while the deck gives none.
/// It never waits for the deck.
std::optional<int> ReadDeckTimecodeFrames(TimecodeFormat format);

/// What is known of the deck at one moment, and how windows show it.
struct DeckReading {
    DeckState state = DeckState::Unknown;
    bool stable = false;
    std::optional<int> position;  ///< The time code, as a frame number.
    TimecodeFormat format;        ///< How the tape counts its frames.

    /// Never waits for the deck, so it suits every tick.
    static DeckReading now();

    bool isPaused() const { return stable && IsPaused(state); }
    bool isStopped() const { return stable && state == DeckState::Stop; }

    QString stateText() const;
    QString timecodeText() const;

    Q_DECLARE_TR_FUNCTIONS(vindral::DeckReading)
};

}  // namespace vindral
