#pragma once

#include <optional>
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
    RecordingSchedule(TimedRecording recording, int firstFrame);

    bool holdsOutput() const { return m_now < 0; }
    /// The frame without which this period cannot pass, while the frames go out.
    std::optional<std::int64_t> awaitedFrame() const;
    void CountPeriod() { ++m_now; }

    bool isRoutineDue() const { return !finished() && m_events.front().time <= m_now; }
    std::function<void()> TakeRoutine();
    bool finished() const { return m_events.empty(); }

    const std::function<void()>& recordPause() const { return m_recordPause; }

private:
    struct Event {
        std::int64_t time;
        std::function<void()> routine;
    };

    std::int64_t m_now;
    int m_firstFrame;
    int m_frames;
    std::function<void()> m_recordPause;
    std::vector<Event> m_events;
};

}  // namespace vindral
