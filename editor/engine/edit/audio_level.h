#pragma once

#include <array>
#include <span>
#include <vector>

#include "editor/engine/edit/clip_ref.h"

namespace vindral {

/// Levels are percentages.
inline constexpr int kUnityLevel = 100;
inline constexpr int kMaxLevel = 200;

/// Point numbers that stand for the two ends of an envelope.
inline constexpr int kFirstLevelPoint = -2;
inline constexpr int kLastLevelPoint = -3;

/// Speeds are signed percentages: negative plays backwards, 0 holds the first frame.
inline constexpr int kNormalSpeed = 100;

struct LevelPoint {
    int position = 0;  ///< Counted like the clip's in point.
    int level = kUnityLevel;

    friend bool operator==(const LevelPoint&, const LevelPoint&) = default;
};

/// The attribute record of a clip: its level envelope, its links and its speed.
struct CAviAudioLevel {
    int firstLevel = kUnityLevel;
    int lastLevel = kUnityLevel;
    int channelWord = 0;  ///< See playsOneChannel().
    /// A video clip names up to two Ex Audio clips. Each of those names the video clip first and
    /// the other Ex Audio clip second.
    std::array<ClipRef, 2> links;
    int speed = kNormalSpeed;
    int baseLength = 0;              ///< The length at normal speed; 0 when the speed was not changed.
    std::vector<LevelPoint> points;  ///< In order of position.

    /// An Ex Audio clip then plays the first channel on even tracks and the second on odd ones.
    bool playsOneChannel() const { return (channelWord & 0x0C03) != 0; }

    void AddPoint(int position, int level);
    void InsertPoint(int index, int position, int level);
    void RemovePoint(int index);
    void SetPoint(int index, int position, int level);
    /// Sets the point at `position`, adding it when there is none, and returns its index.
    int PutPoint(int position, int level);
    /// The index of the point at `position`, or kNone.
    int FindPoint(int position) const;

    /// Returns the number of points.
    int SetAllLevels(int level);
    /// The first level, the last level and then every point's: the base for OffsetLevels.
    std::vector<int> SaveLevels() const;
    /// Sets every level to its saved value plus `delta`. Ends that were faded to silence stay so.
    void OffsetLevels(int delta, std::span<const int> saved);
    /// The envelope at `position` of a clip that runs from `in` to `out`, both included.
    int GetLevelAt(int position, int in, int out) const;

    /// Sets both ends and removes every point.
    void Reset(int first, int last);
    /// Becomes `other`, with every point `positionOffset` frames earlier.
    void Copy(const CAviAudioLevel& other, int positionOffset);

    friend bool operator==(const CAviAudioLevel&, const CAviAudioLevel&) = default;
};

/// Limits a level to 0 to kMaxLevel.
int ClampLevel(int level);

}  // namespace vindral
