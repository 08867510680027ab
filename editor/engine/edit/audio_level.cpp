#include "editor/engine/edit/audio_level.h"

#include <algorithm>
#include <cstdint>

namespace vindral {
namespace {

/// Rounds towards the lower of the two levels.
int Interpolate(LevelPoint from, LevelPoint to, int position) {
    const std::int64_t span = to.position - from.position;
    if (span <= 0) {
        return to.level;
    }
    const std::int64_t done = std::clamp<std::int64_t>(position - from.position, 0, span);
    if (from.level < to.level) {
        return from.level + static_cast<int>((to.level - from.level) * done / span);
    }
    return to.level + static_cast<int>((from.level - to.level) * (span - done) / span);
}

}  // namespace

int ClampLevel(int level) { return std::clamp(level, 0, kMaxLevel); }

void CAviAudioLevel::AddPoint(int position, int level) { points.push_back({position, ClampLevel(level)}); }

void CAviAudioLevel::InsertPoint(int index, int position, int level) {
    if (index >= 0 && index <= std::ssize(points)) {
        points.insert(points.begin() + index, {position, ClampLevel(level)});
    }
}

void CAviAudioLevel::RemovePoint(int index) {
    if (index >= 0 && index < std::ssize(points)) {
        points.erase(points.begin() + index);
    }
}

void CAviAudioLevel::SetPoint(int index, int position, int level) {
    if (index >= 0 && index < std::ssize(points)) {
        points[index] = {position, ClampLevel(level)};
    }
}

int CAviAudioLevel::PutPoint(int position, int level) {
    const auto next = std::ranges::lower_bound(points, position, {}, &LevelPoint::position);
    const auto index = static_cast<int>(next - points.begin());
    if (next != points.end() && next->position == position) {
        SetPoint(index, position, level);
    } else {
        InsertPoint(index, position, level);
    }
    return index;
}

int CAviAudioLevel::FindPoint(int position) const {
    const auto found = std::ranges::find(points, position, &LevelPoint::position);
    return found == points.end() ? kNone : static_cast<int>(found - points.begin());
}

int CAviAudioLevel::SetAllLevels(int level) {
    firstLevel = lastLevel = ClampLevel(level);
    for (LevelPoint& point : points) {
        point.level = firstLevel;
    }
    return static_cast<int>(points.size());
}

std::vector<int> CAviAudioLevel::SaveLevels() const {
    std::vector<int> saved{firstLevel, lastLevel};
    for (const LevelPoint& point : points) {
        saved.push_back(point.level);
    }
    return saved;
}

void CAviAudioLevel::OffsetLevels(int delta, std::span<const int> saved) {
    constexpr std::size_t kEnds = 2;
    if (saved.size() < kEnds) {
        return;
    }
    if (saved[0] != 0 || points.empty()) {
        firstLevel = ClampLevel(saved[0] + delta);
    }
    if (saved[1] != 0 || points.empty()) {
        lastLevel = ClampLevel(saved[1] + delta);
    }
    for (std::size_t i = 0; i < std::min(points.size(), saved.size() - kEnds); ++i) {
        points[i].level = ClampLevel(saved[i + kEnds] + delta);
    }
}

int CAviAudioLevel::GetLevelAt(int position, int in, int out) const {
    if (position == in) {
        return firstLevel;
    }
    if (position == out) {
        return lastLevel;
    }
    const auto next = std::ranges::lower_bound(points, position, {}, &LevelPoint::position);
    const LevelPoint from = next == points.begin() ? LevelPoint{in, firstLevel} : next[-1];
    const LevelPoint to = next == points.end() ? LevelPoint{out, lastLevel} : *next;
    return Interpolate(from, to, position);
}

void CAviAudioLevel::Reset(int first, int last) {
    firstLevel = ClampLevel(first);
    lastLevel = ClampLevel(last);
    points.clear();
}

void CAviAudioLevel::Copy(const CAviAudioLevel& other, int positionOffset) {
    *this = other;
    for (LevelPoint& point : points) {
        point.position -= positionOffset;
    }
}

}  // namespace vindral
