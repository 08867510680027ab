#include "wipe/traq.h"

#include <algorithm>
#include <utility>

#include "plugins/basic/effect_names.h"
#include "wipe/ui/std_wipe_dlg.h"

using namespace vindral;

namespace {

constexpr int kDefaultDuration = 30;
constexpr int kDissolveNumber = 0;

template <class Record>
int FreePatternBlock(Record* record) {
    if (!record) return 0;
    delete std::exchange(record->patternBlock, nullptr);
    return 1;
}

}  // namespace

int TRAQ_SetParameterDefault(WipeSetupRecord* record) {
    if (!record) return 0;
    *record = {.tag = kWipeRecordTag,
               .kind = FindBuiltInPattern(kDissolveNumber)->kind(),
               .wipeNumber = kDissolveNumber,
               .duration = kDefaultDuration,
               .dropFrame = 1,
               .listCount = 1};
    // Projects have always stored the Japanese name here, whatever the language.
    record->SetName(basic::kDissolveName.japanese);
    record->selections.fill(kNoWipe);
    record->selections.front() = kDissolveNumber;
    return 1;
}

int TRAQ_SetUpDlg(WipeSetupRecord* record) { return record && RunStandardWipeDialog(*record); }

int TRAQ_DelelteMemroy(WipeSetupRecord* record) { return FreePatternBlock(record); }

int TRAQ_GetFullParameterSize(const WipeSetupRecord* /*record*/) { return sizeof(WipeSetupRecord); }

int TRAQ_GetParameterSize(const WipeSetupRecord* record) {
    if (!record) return 0;
    constexpr int kSelectionBytes = sizeof(std::int32_t);
    return kWipeRecordFixedBytes + kSelectionBytes * std::clamp(record->listCount, 0, kMaxWipeLists);
}

int TRAQ_TR_SetParameterDefault(WipeDataParam* data) {
    if (!data) return 0;
    *data = {.tag = kWipeRecordTag, .kind = kNoWipe, .wipeNumber = kNoWipe, .blockSize = -1};
    return 1;
}

int TRAQ_TR_DelelteMemroy(WipeDataParam* data) { return FreePatternBlock(data); }

int TRAQ_TR_GetDataParam(WipeDataParam* data) {
    const WipePattern* pattern = data ? FindBuiltInPattern(data->wipeNumber) : nullptr;
    if (!pattern) return 0;
    FreePatternBlock(data);
    data->name = WipeName::FromText(pattern->name());
    data->kind = pattern->kind();
    data->patternBlock = new Bytes(pattern->block());
    data->blockSize = static_cast<std::int32_t>(data->patternBlock->size());
    return 1;
}
