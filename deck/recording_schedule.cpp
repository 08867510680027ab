#include "deck/recording_schedule.h"

#include <algorithm>

namespace vindral {

RecordingSchedule::RecordingSchedule(TimedRecording recording, int firstFrame)
    : m_now(-std::max(recording.delay, 0)),
      m_firstFrame(firstFrame),
      m_frames(std::max(recording.frames, 0)),
      m_recordPause(recording.recordPause) {
    m_events = {
        {m_now, std::move(recording.record)},
        {0, std::move(recording.started)},
        {std::max(std::int64_t{m_frames} + recording.flying, m_now), std::move(recording.recordPause)},
        {m_frames, std::move(recording.done)}};
    std::ranges::stable_sort(m_events, {}, &Event::time);
}

std::optional<std::int64_t> RecordingSchedule::awaitedFrame() const {
    if (m_now < 0 || m_now >= m_frames) return std::nullopt;
    return m_firstFrame + m_now;
}

std::function<void()> RecordingSchedule::TakeRoutine() {
    std::function<void()> routine = std::move(m_events.front().routine);
    m_events.erase(m_events.begin());
    return routine;
}

}  // namespace vindral
