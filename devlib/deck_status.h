#pragma once

#include <condition_variable>
#include <mutex>

#include "devlib/halvo32.h"

namespace vindral {

/// What the library knows about the deck, from its answers and from its frames. It guards the
/// status block, and remembers the last time code and binary group.
class DeckStatus {
public:
    DeckStatus(DeckStatusBlock& block, Standard standard) : m_block(block), m_standard(standard) {}

    DeckStatusBlock Snapshot() const;
    DeckStateRecord Remembered() const;
    DeckState State() const;

    void Reset();
    /// Keeps the deck's state, and forgets what its frames said.
    void ForgetFrames();

    void ParseFramePacks(ConstByteSpan frame);
    /// The deck's answer; nothing when it has no time code.
    void SetTimecode(std::optional<std::uint32_t> bcd);

    /// True when the deck has just become stable.
    bool SetState(DeckState state, bool stable);
    void MarkUnstable();
    bool WaitUntilStable(std::chrono::milliseconds limit) const;

private:
    /// Frames without a time code refresh the block only once in this many, so that a short
    /// drop-out does not wipe out the position.
    static constexpr int kRefreshWithoutTimecode = 5;

    void Clear();

    DeckStatusBlock& m_block;
    const Standard m_standard;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_stateChanged;
    DeckStateRecord m_remembered;
    int m_refreshCountdown = kRefreshWithoutTimecode;
};

}  // namespace vindral
