#pragma once

#include <optional>

#include "dvout/interfaces.h"
#include "platform/clock.h"

namespace vindral {

/// Stream time: how long the filter has been running since it was last stopped.
class StreamClock {
public:
    void SetState(IBaseFilter::State state);

    /// Waits until the stream time has reached `time`, or for a stop request.
    void WaitUntil(ReferenceTime time, const std::stop_token& stop);

private:
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::optional<Clock::Time> m_origin;  ///< When the stream time was 0, while it runs.
    Clock::Duration m_standingAt{};
};

}  // namespace vindral
