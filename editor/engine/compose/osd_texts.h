#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dv/timecode.h"

// The on-screen display is put together from a fixed set of texts. This is the set, and which of
// them say what; nothing here draws.

namespace vindral::osd {

/// An index into the set. The digits are their own values.
using TextId = int;

inline constexpr int kTextCount = 80;

inline constexpr TextId kColon = 10;
inline constexpr TextId kSemicolon = 11;
inline constexpr TextId kEven = 12;
inline constexpr TextId kOdd = 13;
inline constexpr TextId kJog = 33;
inline constexpr TextId kPlay = 34;
inline constexpr TextId kHyphen = 36;  ///< Also the shortest level bar.
inline constexpr TextId kRuler = 69;

struct TextStyle {
    std::string text;
    int size = 0;
    int edgeWidth = 0;
};

TextStyle StyleOf(TextId id);

/// "hh:mm:ss:ff". The digits of a missing or impossible time code are hyphens.
using TimecodeRow = std::array<TextId, 11>;
TimecodeRow SourceTimecodeRow(const std::optional<Timecode>& timecode, Standard standard);
/// Starts again after 24 hours.
TimecodeRow TimelineTimecodeRow(int frame, TimecodeFormat format);

/// For a speed index from -11 to 11; any other is the still.
TextId ShuttleText(int speedIndex);

TextId LevelBar(std::uint16_t peak);

}  // namespace vindral::osd
