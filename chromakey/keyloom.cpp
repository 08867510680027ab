#include "chromakey/keyloom.h"

#include <cstddef>

#include "chromakey/kernel_table.h"
#include "chromakey/probe/feature_probe.h"
#include "platform/attributes.h"

// Callers that load the library by name bring their own copy of the records.
static_assert(sizeof(KeyFrameInfo) == 104 && offsetof(KeyFrameInfo, rcArea) == 88);
static_assert(sizeof(ChromaKeyParam) == 56 && offsetof(ChromaKeyParam, byKeyY) == 52);

using namespace vindral::keyloom;

namespace {

// Chosen while the library loads. A shared object cannot refuse to be loaded, so where no table
// fits, the entry points draw nothing.
const KernelTable* const kChosenTable = ChooseKernelTable(QueryProcessorFeatures());

void Run(const Slot& slot, const KeyFrameInfo* info, const ChromaKeyParam* param, uintptr_t argument) {
    if (kChosenTable) {
        (*kChosenTable)[slot.number()](info, param, argument);
    }
}

ChromaForm QuadFormOf(const KeyRect& area) {
    return (area.left & 2) ? ChromaForm::QuadShift : ChromaForm::Quad;
}

}  // namespace

VINDRAL_EXPORT int ChromaKeyRender(KeyFrameInfo* info, ChromaKeyParam* param, int fullChroma, int mode) {
    const Variant variant = Variant::of(*param);
    const auto level = static_cast<uint16_t>(mode);
    if (level == 0) {
        return variant.index;
    }
    const SlotFamily family = level == kKeyUnitLevel ? SlotFamily::Unit : SlotFamily::Level;
    const ChromaForm form = fullChroma ? ChromaForm::Pair : QuadFormOf(info->rcArea);
    Run({family, variant, form}, info, param, level);
    return 0;
}

VINDRAL_EXPORT int ColorRegionRender(KeyFrameInfo* info, ChromaKeyParam* param, unsigned char* maskOut) {
    const Slot slot{SlotFamily::Region, Variant::of(*param), QuadFormOf(info->rcArea)};
    Run(slot, info, param, reinterpret_cast<uintptr_t>(maskOut));
    return 0;
}
