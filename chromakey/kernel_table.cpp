#include "chromakey/kernel_table.h"

namespace vindral::keyloom {

const KernelTable* ChooseKernelTable(ProcessorFeatures features) {
    const auto has = [features](ProcessorFeatures wanted) { return (features & wanted) == wanted; };
    if (has(kFeatureSse | kFeatureIntegerSse)) {
        return &kSseTable;
    }
    if (has(kFeature3dNow | kFeatureIntegerSse)) {
        return &k3dNowTable;
    }
    return has(kFeatureMmx) ? &kMmxTable : nullptr;
}

}  // namespace vindral::keyloom
