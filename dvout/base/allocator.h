#pragma once

#include "dvout/interfaces.h"

namespace vindral {

/// An allocator of samples in plain memory.
Ref<IMemAllocator> NewMemoryAllocator();

}  // namespace vindral
