#include "chromakey/keyloom.h"

#include <cstddef>

#include "chromakey/kernel_table.h"
#include "chromakey/probe/feature_probe.h"
#include "platform/attributes.h"

// Callers that load the library by name bring their own copy of the records, so every field that
// the library reads keeps its place.
static_assert(sizeof(KeyFrameInfo) == 104);
static_assert(offsetof(KeyFrameInfo, pSrcBits) == 8);
static_assert(offsetof(KeyFrameInfo, nBytesPerPixel) == 24);
static_assert(offsetof(KeyFrameInfo, nPitch) == 28);
static_assert(offsetof(KeyFrameInfo, nFieldSelect) == 36);
static_assert(offsetof(KeyFrameInfo, pDstBits) == 48);
static_assert(offsetof(KeyFrameInfo, rcArea) == 88);
static_assert(sizeof(KeyRect) == 16 && offsetof(KeyRect, bottom) == 12);

static_assert(sizeof(ChromaKeyParam) == 56);
static_assert(offsetof(ChromaKeyParam, wAlphaOffset) == 0);
static_assert(offsetof(ChromaKeyParam, nKeyRange) == 4);
static_assert(offsetof(ChromaKeyParam, wLumaDeadZone) == 8);
static_assert(offsetof(ChromaKeyParam, nLumaRange) == 12);
static_assert(offsetof(ChromaKeyParam, nCancelRange) == 16);
static_assert(offsetof(ChromaKeyParam, wCancelStrength) == 20);
static_assert(offsetof(ChromaKeyParam, pChromaTable) == 24);
static_assert(offsetof(ChromaKeyParam, pLumaTable) == 32);
static_assert(offsetof(ChromaKeyParam, bKeyEuclid) == 40);
static_assert(offsetof(ChromaKeyParam, bCancelEuclid) == 44);
static_assert(offsetof(ChromaKeyParam, bNoCancel) == 48);
static_assert(offsetof(ChromaKeyParam, byKeyY) == 52);
static_assert(offsetof(ChromaKeyParam, byKeyU) == 53);
static_assert(offsetof(ChromaKeyParam, byKeyV) == 54);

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
