#pragma once

#include <optional>

#include "dv/dif.h"
#include "dv/timecode.h"

// Time code and binary group (user bits) in the subcode of a DV frame.

namespace vindral {

/// A time code as a tape carries it.
struct RecordedTimecode {
    Timecode timecode;
    bool dropFrame = false;

    int frameNumber(Standard standard) const { return ToFrameNumber(timecode, {standard, dropFrame}); }
    bool operator==(const RecordedTimecode&) const = default;
};

/// The drop-frame flag in the data of a time code pack.
inline constexpr std::uint32_t kBcdDropFrame = 0x40;

/// The bits of a time code pack's data that are digits, not flags.
inline constexpr std::uint32_t kBcdTimecodeDigits = 0x3F7F7F3F;

/// The data of a time code pack: frames in the low byte, then seconds, minutes and hours.
std::uint32_t TimecodeToBcd(Timecode timecode, bool dropFrame);

/// Ignores the flags and checks no range.
Timecode TimecodeFromBcd(std::uint32_t bcd);

/// The pack data for a frame number. Past 23 hours the count starts again at 0, as a tape's does.
std::uint32_t FrameToBcdTimecode(int frame, TimecodeFormat format);

/// Nothing unless this is a time code pack with all four fields in range.
std::optional<RecordedTimecode> ParseTimecodePack(Pack pack, Standard standard);

/// The first valid time code of the frame's first subcode block.
std::optional<RecordedTimecode> ReadFrameTimecode(ConstByteSpan frame, Standard standard);

/// The data of the time code pack, when four copies in different sequences agree on it.
std::optional<std::uint32_t> ReadConfirmedBcdTimecode(ConstByteSpan frame);

std::optional<std::uint32_t> ReadBinaryGroup(ConstByteSpan frame);

/// Writes every time code and binary group pack, and leaves all other bytes.
void StampTimecodePacks(ByteSpan frame, Standard standard, std::uint32_t bcdTimecode,
                        std::uint32_t binaryGroup);

}  // namespace vindral
