#include "chromakey/probe/capability_library.h"

#ifdef __x86_64__
#include <cpuid.h>
#endif

namespace vindral::keyloom {
namespace {

#ifdef __x86_64__

uint32_t FeatureFlags(unsigned leaf) {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(leaf, &eax, &ebx, &ecx, &edx) ? edx : 0;
}

ProcessorCapsRecord AskProcessor() {
    const uint32_t standard = FeatureFlags(1);
    const uint32_t extended = FeatureFlags(0x80000001);
    return {
        .mmx = standard & bit_MMX,
        .integerSse = (standard & bit_SSE) | (extended & bit_MMXEXT),
        .sse = standard & bit_SSE,
        .extended3dNow = extended & bit_3DNOWP,
        .threeDNow = extended & bit_3DNOW,
        .sse2 = standard & bit_SSE2,
    };
}

#else

// The kernels are portable; other processors take the table that every 64-bit PC takes.
ProcessorCapsRecord AskProcessor() { return {.mmx = 1, .integerSse = 1, .sse = 1}; }

#endif

const ProcessorCapsRecord* GetCaps() {
    static const ProcessorCapsRecord record = AskProcessor();
    return &record;
}

class CapabilityLibrary final : public Module {
    void* Address(std::string_view name) const override {
        return name == kGetCapsName ? reinterpret_cast<void*>(&GetCaps) : nullptr;
    }
};

}  // namespace

std::unique_ptr<Module> LoadBuiltInModule(std::string_view fileName) {
    return fileName == kCapabilityLibraryName ? std::make_unique<CapabilityLibrary>() : nullptr;
}

}  // namespace vindral::keyloom
