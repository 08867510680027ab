#include "deck/recording_schedule.h"

#include <algorithm>

namespace vindral {

RecordingSchedule::RecordingSchedule(TimedRecording recording)
    : m_now(-std::max(recording.delay, 0)),
      m_frames(std::max(recording.frames, 0)),
      m_recordPause(recording.recordPause) {
    m_events = {
        {m_now, std::move(recording.record)},
        {0, std::move(recording.started)},
        {std::max(std::int64_t{m_frames} + recording.flying, m_now), std::move(recording.recordPause)},
        {m_frames, std::move(recording.done)}};
    std::ranges::stable_sort(m_events, {}, &Event::time);
}

std::function<void()> RecordingSchedule::TakeDue() {
    if (m_events.empty() || m_events.front().time > m_now) return {};
    std::function<void()> routine = std::move(m_events.front().routine);
    m_events.erase(m_events.begin());
    return routine;
}

}  // namespace vindral
