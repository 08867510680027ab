#pragma once

#include <cstdint>

#include "chromakey/probe/module.h"

namespace vindral::keyloom {

/// What the capability library knows of the processor. A word that isn't 0 means present.
struct ProcessorCapsRecord {
    uint32_t reserved = 0;
    uint32_t mmx = 0;
    uint32_t integerSse = 0;
    uint32_t sse = 0;
    uint32_t extended3dNow = 0;
    uint32_t threeDNow = 0;
    uint32_t sse2 = 0;
};

constexpr std::string_view kCapabilityLibraryName = "Zorvic.dll";
constexpr std::string_view kGetCapsName = "Zorvic_GetCaps2";

/// The record stays readable until the library is freed.
using GetCapsFunction = const ProcessorCapsRecord*();

/// The look-up that Keyloom uses. It knows one module, a capability library that is built in and
/// asks the processor itself. It never opens a file, so no folder can slip code into the caller.
std::unique_ptr<Module> LoadBuiltInModule(std::string_view fileName);

}  // namespace vindral::keyloom
