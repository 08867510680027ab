#include "editor/engine/capture/scene_cut.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "editor/engine/capture/tape_distance.h"
#include "platform/settings.h"

namespace vindral {
namespace {

/// So many frames in a row may lack their time code or their date.
constexpr int kToleratedDropouts = 2;
constexpr std::chrono::seconds kSmallestLeap{2};

bool HasDate(const std::optional<RecordingTime>& time) {
    return time && time->year && time->month && time->day;
}

std::chrono::sys_seconds MomentOf(const RecordingTime& time) {
    using namespace std::chrono;
    // Counted from January, so that a month or day out of range is still some moment.
    const sys_days firstOfMonth = (year(time.year) / January + months(time.month - 1)) / 1;
    return firstOfMonth + days(time.day - 1) + hours(time.hour) + minutes(time.minute) + seconds(time.second);
}

}  // namespace

SceneCutSettings SceneCutSettings::load(int mostRewind) {
    constexpr const char* kSection = "Vindral";
    const SettingsFile shared = SharedSettings();
    SceneCutSettings settings;
    settings.continueTc =
        std::clamp(shared.GetInt(kSection, "ContinueTC", settings.continueTc), 0, mostRewind);
    settings.tcbOffset = std::clamp(shared.GetInt(kSection, "TCBOffset", settings.tcbOffset), 0,
                                    mostRewind - settings.continueTc);
    settings.tcbGap = shared.GetInt(kSection, "TCBGap", settings.tcbGap);
    settings.noSeparateCap = ApplicationProfile().GetInt(kConfigSection, kNoSeparateCapKey, 0) != 0;
    return settings;
}

// ---- Time code

std::optional<SceneCut> TimecodeBreaks::Check(const std::optional<RecordedTimecode>& timecode) {
    m_sawTimecode |= timecode.has_value();
    const bool starts = !m_pending && StartsBreak(timecode);
    if (starts) {
        m_pending = true;
        m_last.reset();
    }
    if (m_pending) {
        const bool continues = timecode && Continues(*timecode);
        m_continuous = continues ? m_continuous + 1 : 0;
        m_runsOn = starts || (m_runsOn && continues);
        // A stretch that has had no time code at all is one scene, even when cuts are made at once.
        if (m_sawTimecode && m_continuous >= m_settings.continueTc) return CutAt(timecode);
    }
    if (timecode) {
        m_last = timecode->frameNumber(m_standard);
    } else {
        m_last = m_pending ? std::nullopt : std::optional(*m_last + 1);
    }
    return std::nullopt;
}

bool TimecodeBreaks::StartsBreak(const std::optional<RecordedTimecode>& timecode) {
    if (!timecode) return !m_last || ++m_missing > kToleratedDropouts;
    m_missing = 0;
    return m_last && !Continues(*timecode) &&
           std::abs(timecode->frameNumber(m_standard) - *m_last) >= m_settings.tcbGap;
}

bool TimecodeBreaks::Continues(const RecordedTimecode& timecode) const {
    const int frame = timecode.frameNumber(m_standard);
    return m_last && (frame == *m_last + 1 ||
                      (frame == 0 && IsEndOfDayTimecode(*m_last, {m_standard, timecode.dropFrame})));
}

SceneCut TimecodeBreaks::CutAt(const std::optional<RecordedTimecode>& timecode) const {
    SceneCut cut{.rewind = m_settings.continueTc + m_settings.tcbOffset, .firstTimecode = {}};
    if (timecode && m_settings.tcbOffset > 0) {
        const TimecodeFormat format{m_standard, timecode->dropFrame};
        const int day = FramesPerDay(format);
        const int first = (timecode->frameNumber(m_standard) - cut.rewind + day) % day;
        cut.firstTimecode = TimecodeToBcd(ToTimecode(first, format), timecode->dropFrame);
    }
    return cut;
}

// ---- Recording date and time

bool IsRecordingTimeContinuous(const std::optional<RecordingTime>& previous,
                               const std::optional<RecordingTime>& time) {
    if (!HasDate(previous) || !HasDate(time)) return !previous && !time;
    return MomentOf(*time) - MomentOf(*previous) < kSmallestLeap;
}

std::optional<SceneCut> RecordingTimeBreaks::Check(const std::optional<RecordingTime>& time) {
    const bool continuous = IsRecordingTimeContinuous(std::exchange(m_last, time), time);
    if (!std::exchange(m_seeded, true)) return std::nullopt;
    const bool starts = !m_pending && StartsBreak(continuous, time.has_value());
    m_pending = m_pending || starts;
    if (!m_pending) return std::nullopt;
    m_continuous = continuous ? m_continuous + 1 : 0;
    m_runsOn = starts || (m_runsOn && continuous);
    if (m_continuous < m_continueTc) return std::nullopt;
    return SceneCut{.rewind = m_continueTc, .firstTimecode = {}};
}

bool RecordingTimeBreaks::StartsBreak(bool continuous, bool dated) {
    if (!dated) return ++m_dateless > kToleratedDropouts && !continuous;
    const bool followsDropout = std::exchange(m_dateless, 0) == 1;
    return !continuous && !followsDropout;
}

// ---- Both

SceneCutDetector::SceneCutDetector(const SceneCutSettings& settings, Standard standard, bool followsCut)
    : m_settings(settings),
      m_standard(standard),
      m_framesToSkip(followsCut ? settings.tcbOffset : 0),
      m_timecodeBreaks(settings, standard),
      m_recordingTimeBreaks(settings.continueTc) {}

std::optional<SceneCut> SceneCutDetector::Check(ConstByteSpan frame, int capturedCount) {
    if (m_framesToSkip > 0) {
        --m_framesToSkip;
        return std::nullopt;
    }
    if (m_settings.noSeparateCap || capturedCount <= m_settings.continueTc) return std::nullopt;
    const std::optional<SceneCut> cut = m_timecodeBreaks.Check(ReadFrameTimecode(frame, m_standard));
    return cut ? cut : m_recordingTimeBreaks.Check(ReadRecordingTime(frame));
}

}  // namespace vindral
