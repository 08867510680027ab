#include "editor/engine/compose/osd_texts.h"

#include <algorithm>
#include <cstdlib>

namespace vindral::osd {
namespace {

constexpr TextId kShuttleStill = 14;
constexpr TextId kFastForward = 70;
constexpr TextId kRewind = 71;
constexpr TextId kFirstSmallText = 73;
constexpr TextId kLastSmallText = 76;
constexpr TextId kReverseTimes32 = 77;

constexpr std::array<const char*, kHyphen> kTextsBeforeBars = {
    "0",         "1",          "2",         "3",         "4",        "5",         "6",          "7",
    "8",         "9",          ":",         ";",         "even",     "odd",       "Shtl Still", "Shtl -1/20",
    "Shtl 1/20", "Shtl -1/10", "Shtl 1/10", "Shtl -1/4", "Shtl 1/4", "Shtl -1/2", "Shtl 1/2",   "Shtl -x1",
    "Shtl x1",   "Shtl -x2",   "Shtl x2",   "Shtl -x4",  "Shtl x4",  "Shtl -x8",  "Shtl x8",    "Shtl -x16",
    "Shtl x16",  "Jog",        "Play",      "Still"};

constexpr std::array<const char*, kTextCount - kFastForward> kTextsAfterRuler = {
    "FF", "REV", "Preview", "Ply", "Rcd", "Out", "In", "Shtl -x32", "Shtl x32", "Edit"};

/// The least peak of each bar but the shortest.
constexpr std::array<std::uint16_t, 32> kLevelThresholds = {
    49,    98,    195,   390,   627,   885,   1250,  1766,  2262,  2589,  3196,
    3798,  4514,  5365,  6376,  7578,  8562,  9337,  10001, 10923, 12109, 13205,
    14400, 15703, 17124, 18674, 20003, 21846, 24218, 26410, 28800, 32767};

/// The bars grow by a hyphen a step, but for one step, so that the longest ends with the ruler.
std::string BarText(int step) {
    constexpr int kRepeatedStep = 12;
    return std::string(step < kRepeatedStep ? step + 1 : step, '-');
}

bool IsPossible(const Timecode& code, Standard standard) {
    return code.hours <= 23 && code.minutes <= 59 && code.seconds <= 59 &&
           code.frames < FramesPerSecond(standard) &&
           std::min({code.hours, code.minutes, code.seconds, code.frames}) >= 0;
}

TimecodeRow Digits(const Timecode& code, TextId beforeFrames) {
    return {code.hours / 10,   code.hours % 10,   kColon,       code.minutes / 10, code.minutes % 10, kColon,
            code.seconds / 10, code.seconds % 10, beforeFrames, code.frames / 10,  code.frames % 10};
}

}  // namespace

TextStyle StyleOf(TextId id) {
    if (id < kHyphen) return {kTextsBeforeBars[id], 27, 3};
    if (id < kRuler) return {BarText(id - kHyphen), 20, 2};
    if (id == kRuler) return {"+        :        +        :        +", 20, 2};
    const char* text = kTextsAfterRuler[id - kFastForward];
    return id >= kFirstSmallText && id <= kLastSmallText ? TextStyle{text, 17, 2} : TextStyle{text, 27, 3};
}

TimecodeRow SourceTimecodeRow(const std::optional<Timecode>& timecode, Standard standard) {
    if (timecode && IsPossible(*timecode, standard)) return Digits(*timecode, kColon);
    return {kHyphen, kHyphen, kColon, kHyphen, kHyphen, kColon, kHyphen, kHyphen, kColon, kHyphen, kHyphen};
}

TimecodeRow TimelineTimecodeRow(int frame, TimecodeFormat format) {
    Timecode timecode = ToTimecode(frame, format);
    timecode.hours %= 24;
    return Digits(timecode, format.drops() ? kSemicolon : kColon);
}

TextId ShuttleText(int speedIndex) {
    constexpr int kTimes32 = 10;
    constexpr int kWind = 11;
    if (speedIndex == 0 || speedIndex < -kWind || speedIndex > kWind) return kShuttleStill;

    // The speeds come in pairs, reverse first.
    const int step = std::abs(speedIndex);
    const bool forward = speedIndex > 0;
    if (step == kWind) return forward ? kFastForward : kRewind;
    if (step == kTimes32) return kReverseTimes32 + forward;
    return kShuttleStill + 2 * step - 1 + forward;
}

TextId LevelBar(std::uint16_t peak) {
    return kHyphen +
           static_cast<int>(std::ranges::upper_bound(kLevelThresholds, peak) - kLevelThresholds.begin());
}

}  // namespace vindral::osd
