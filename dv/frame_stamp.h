#pragma once

#include <optional>

#include "dv/dif.h"

namespace vindral {

/// Makes an encoded frame fit for tape: writes its header and subcode blocks with the given time
/// code (see `FrameToBcdTimecode`), its aspect, and the ID of every block. Picture and sound stay.
void StampDvFrame(ByteSpan frame, Standard standard, std::uint32_t bcdTimecode, bool wide);

/// A frame of black without sound, time code or date, laid out without the picture codec: each of
/// its picture's blocks holds only the DC coefficient of black. For when the codec can't be had.
Bytes MakeBlackDvFrame(Standard standard);

/// The standard that the frame's header block names; nothing when the bytes do not begin with one.
std::optional<Standard> ReadHeaderStandard(ConstByteSpan frame);

}  // namespace vindral
