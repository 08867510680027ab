#pragma once

#include <cstdint>

#include "chromakey/keyloom.h"

namespace vindral::keyloom {

enum class RootKind { Integer, Rounded, Truncated };

/// What the kernel in a slot has to do, worked out pixel by pixel in wide integers. It shares no
/// code with the library.
void ReferenceKernel(RootKind roots, int slot, const KeyFrameInfo& info, const ChromaKeyParam& param,
                     uint16_t level, uint8_t* mask);

}  // namespace vindral::keyloom
