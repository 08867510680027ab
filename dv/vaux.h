#pragma once

#include <optional>

#include "dv/dif.h"

// What a DV frame says about its picture: standard, aspect, stillness, and when it was shot.

namespace vindral {

/// By the 50/60 flag of the first source pack. The frame needs only its first sequence.
Standard ReadFrameStandard(ConstByteSpan frame);

/// Whether this is a source control pack that marks 16:9.
bool IsWideControlPack(Pack pack, Standard standard);

/// The frame's first source control pack, if it has one.
std::optional<Pack> FindVideoControlPack(ConstByteSpan frame, Standard standard);

/// Whether the frame is marked 16:9.
bool ScanFrameWide(ConstByteSpan frame, Standard standard);

// The three below change every copy of the source control pack that the frame holds.

/// Marks a 4:3 frame as 16:9.
void SetFrameWide(ByteSpan frame, Standard standard);

/// Sets the aspect either way, and the broadcast system that goes with the standard.
void StampDisplayMode(ByteSpan frame, Standard standard, bool wide);

/// The field that a deck shows twice for a still picture; the values are the control pack's PC3.
enum class StillField : std::uint8_t { First = 0x5C, Second = 0x1C };

void StampVauxControl(ByteSpan frame, Standard standard, StillField field);

/// The camera's clock when a frame was shot.
struct RecordingTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const RecordingTime&) const = default;
};

/// Nothing unless the frame has both a date and a time. Years run from 1991 to 2090.
std::optional<RecordingTime> ReadRecordingTime(ConstByteSpan frame);

void StampRecordingTime(ByteSpan frame, Standard standard, const RecordingTime& time);

}  // namespace vindral
