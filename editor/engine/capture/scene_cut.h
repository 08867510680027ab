#pragma once

#include <cstdint>
#include <optional>

#include "dv/subcode.h"
#include "dv/vaux.h"

// Finds where the recording of a tape was interrupted. A dropout looks like a break too, so the cut
// waits until a run of frames has borne it out, and then reaches back:
//
//   time code   ... 298 299 | 900 901 ... 909 [910]
//                           |<----- rewind ---- the frame that decides

namespace vindral {

struct SceneCutSettings {
    int continueTc = 10;  ///< The continuous frames that bear a break out; 0 cuts at once.
    int tcbOffset = 0;    ///< The frames before a time code break that go with the new scene.
    int tcbGap = 2;       ///< The smallest jump of the time code that is a break.
    bool noSeparateCap = false;

    /// That switch's key in the profile.
    static constexpr const char* kNoSeparateCapKey = "NoSeparateCap";

    /// From the settings files, limited so that no cut reaches back further than `mostRewind`.
    static SceneCutSettings load(int mostRewind);
};

struct SceneCut {
    /// How many frames before the deciding one the new scene begins.
    int rewind = 0;
    /// For a scene that begins before its break: the time code pack that leads up to the new count.
    std::optional<std::uint32_t> firstTimecode;
};

/// Watches the subcode time code for jumps and gaps.
class TimecodeBreaks {
public:
    TimecodeBreaks(const SceneCutSettings& settings, Standard standard)
        : m_settings(settings), m_standard(standard) {}

    std::optional<SceneCut> Check(const std::optional<RecordedTimecode>& timecode);
    /// Whether a break was seen that every frame since has borne out, so far.
    bool WeighsBreak() const { return m_pending && m_sawTimecode && m_runsOn; }

private:
    bool StartsBreak(const std::optional<RecordedTimecode>& timecode);
    bool Continues(const RecordedTimecode& timecode) const;
    SceneCut CutAt(const std::optional<RecordedTimecode>& timecode) const;

    SceneCutSettings m_settings;
    Standard m_standard;
    std::optional<int> m_last;  ///< As a frame number, counted on through frames that have none.
    bool m_sawTimecode = false;
    int m_missing = 0;
    bool m_pending = false;
    int m_continuous = 0;
    bool m_runsOn = false;  ///< No frame has broken the run since the break.
};

/// Watches the camera's clock for leaps forward.
class RecordingTimeBreaks {
public:
    explicit RecordingTimeBreaks(int continueTc) : m_continueTc(continueTc) {}

    std::optional<SceneCut> Check(const std::optional<RecordingTime>& time);
    bool WeighsBreak() const { return m_pending && m_runsOn; }

private:
    bool StartsBreak(bool continuous, bool dated);

    int m_continueTc;
    bool m_seeded = false;
    std::optional<RecordingTime> m_last;
    int m_dateless = 0;
    bool m_pending = false;
    int m_continuous = 0;
    bool m_runsOn = false;
};

/// Whether `time` is less than two seconds after `previous`, or before it; or both are missing.
bool IsRecordingTimeContinuous(const std::optional<RecordingTime>& previous,
                               const std::optional<RecordingTime>& time);

/// Looks at the frames of one scene, one after the other, until it finds the next.
class SceneCutDetector {
public:
    /// A scene that follows a cut begins with `tcbOffset` frames of the one before; they are passed over.
    SceneCutDetector(const SceneCutSettings& settings, Standard standard, bool followsCut);

    /// `capturedCount` is the device's: its first frames may come from a deck that is still starting.
    std::optional<SceneCut> Check(ConstByteSpan frame, int capturedCount);
    /// Whether the frames since a break have borne it out so far: unless a frame breaks their run
    /// before the cut, they are the next scene's.
    bool WeighsBreak() const { return m_timecodeBreaks.WeighsBreak() || m_recordingTimeBreaks.WeighsBreak(); }

private:
    SceneCutSettings m_settings;
    Standard m_standard;
    int m_framesToSkip;
    TimecodeBreaks m_timecodeBreaks;
    RecordingTimeBreaks m_recordingTimeBreaks;
};

}  // namespace vindral
