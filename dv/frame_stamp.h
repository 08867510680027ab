#pragma once

#include <optional>

#include "dv/dif.h"

namespace vindral {

/// Makes an encoded frame fit for tape: writes its header and subcode blocks with the given time
/// code (see `FrameToBcdTimecode`), its aspect, and the ID of every block. Picture and sound stay.
void StampDvFrame(ByteSpan frame, Standard standard, std::uint32_t bcdTimecode, bool wide);

/// The standard that the frame's header block names; nothing when the bytes do not begin with one.
std::optional<Standard> ReadHeaderStandard(ConstByteSpan frame);

}  // namespace vindral
