// The exports that make, copy, store and free an effect.

#include <cstring>

#include "pip/model.h"
#include "pip/packed_form.h"
#include "pip/vesk.h"

namespace vindral {
namespace {

constexpr int kVersion = 2;
constexpr int kHeadSize = sizeof(PipPackedParameter);

template <class Record>
Record RecordAt(const void* block) {
    Record record;
    std::memcpy(&record, block, sizeof record);
    return record;
}

}  // namespace

int VESK_GetParameterSize() { return sizeof(PipParameter); }

int VESK_InitParameter(PipParameter* parameter) {
    *parameter = {sizeof(PipParameter), kVersion, parameter->model ? parameter->model : new CPipModel, 1};
    parameter->model->Retime();
    parameter->model->LoadDefaultPreset();
    return 1;
}

int VESK_SetParameterDefault(PipParameter* parameter) { return VESK_InitParameter(parameter); }

int VESK_CopyParameter(PipParameter* destination, const PipParameter* source) {
    destination->size = source->size;
    destination->version = source->version;
    if (destination->initialised != 1) VESK_InitParameter(destination);
    if (source->model) destination->model->CopyFrom(*source->model);
    return 1;
}

int VESK_DeleteParameter(PipParameter* parameter) {
    delete parameter->model;
    parameter->model = nullptr;
    parameter->initialised = 0;
    return 1;
}

int VESK_GetParameter(const PipParameter* parameter, int which) {
    return which == kPipParameterReverse && parameter->model ? parameter->model->GetReverse() : 0;
}

int VESK_CalcPackedParameterSize(const PipParameter* parameter) {
    return kHeadSize + (parameter->model ? static_cast<int>(parameter->model->GetPackedBodySize()) : 0);
}

int VESK_PackParameter(void* block, const PipParameter* parameter) {
    const PipPackedParameter head{VESK_CalcPackedParameterSize(parameter), parameter->version};
    std::memcpy(block, &head, sizeof head);
    if (parameter->model) {
        parameter->model->Pack(ByteSpan(static_cast<std::uint8_t*>(block), head.size).subspan(kHeadSize));
    }
    return 1;
}

/// Answers 1, as every entry point does: a block that can't be read leaves the record as initialised, with
/// the default preset.
int VESK_UnpackParameter(PipParameter* parameter, const void* block) {
    VESK_InitParameter(parameter);
    const auto size = RecordAt<std::int32_t>(block);
    if (size < kHeadSize) return 1;
    if (size == sizeof(PipLegacyParameter)) {
        parameter->model->ImportLegacy(RecordAt<PipLegacyParameter>(block));
        return 1;
    }
    const auto body = ConstByteSpan(static_cast<const std::uint8_t*>(block), size).subspan(kHeadSize);
    if (body.empty() || parameter->model->Unpack(body))
        parameter->version = RecordAt<PipPackedParameter>(block).version;
    return 1;
}

}  // namespace vindral
