#pragma once

#include <vector>

#include "deck/dv_link.h"

namespace vindral {

/// Says when each routine of a timed recording is due. Time is counted in frame periods from the
/// first recorded frame; with a delay of 7 and a flying offset of -7:
///
///     -7            0                       frames-7        frames
///     record        started                 record pause    done
///     |-- held -----|-- the frames go out ------------------|
class RecordingSchedule {
public:
    explicit RecordingSchedule(TimedRecording recording);

    bool holdsOutput() const { return m_now < 0; }
    bool sendsFrames() const { return m_now >= 0 && m_now < m_frames; }
    bool finished() const { return m_events.empty(); }
    const std::function<void()>& recordPause() const { return m_recordPause; }

    void CountPeriod() { ++m_now; }

    /// The next routine that is due, each only once; empty when none is.
    std::function<void()> TakeDue();

private:
    struct Event {
        std::int64_t time;
        std::function<void()> routine;
    };

    std::int64_t m_now;
    int m_frames;
    std::function<void()> m_recordPause;
    std::vector<Event> m_events;
};

}  // namespace vindral
