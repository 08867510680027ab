#pragma once

#include <array>
#include <cstdint>

#include "chromakey/keyloom.h"
#include "chromakey/processor_features.h"
#include "chromakey/slot.h"

namespace vindral::keyloom {

/// Works on one field of an area. The last argument is the level or, in a region slot, the address
/// of the mask.
using KernelFunction = void (*)(const KeyFrameInfo*, const ChromaKeyParam*, uintptr_t);

/// The kernels of one processor family, indexed by `Slot::number()`.
using KernelTable = std::array<KernelFunction, Slot::kCount>;

/// The tables differ only in how they round square roots. Each of them runs on any processor, and
/// gives the same bytes on all.
extern const KernelTable kMmxTable;
extern const KernelTable kSseTable;
extern const KernelTable k3dNowTable;

/// The table for a processor, or null when none fits.
const KernelTable* ChooseKernelTable(ProcessorFeatures features);

}  // namespace vindral::keyloom
