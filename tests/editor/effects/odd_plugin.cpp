// Effects and filters that take the freedoms the plug-in interfaces allow.

#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>

#include "platform/attributes.h"
#include "plugins/api/effect_api.h"
#include "plugins/api/filter_api.h"

namespace vindral {
namespace {

constexpr const char* kEffectNames[] = {"Text", "Paint", "Broken"};
constexpr int kBrokenEffect = 2;
constexpr int kBlockSize = 4;

std::uint8_t currentBlock[kBlockSize] = {1, 2, 3, 4};
// Filters run on the playback job's threads while a test reads what they did.
std::mutex callsLock;
std::string calls;

void Record(const std::string& call) {
    const std::scoped_lock lock(callsLock);
    calls += call + ' ';
}

int FillDefaults(void* param) {
    std::memset(param, 7, kBlockSize);
    return 1;
}

/// Has UnpackParam alone, which does not make a packed form.
constexpr VideoFilterEntryTable kRawFilter = [] {
    VideoFilterEntryTable table;
    table.GetName = [](char* buffer, int size) { std::snprintf(buffer, size, "Raw"); };
    table.GetParamSize = [] { return kBlockSize; };
    table.InitParam = FillDefaults;
    table.UnpackParam = [](void* param, const void*) { return FillDefaults(param); };
    table.Open = [](int trackId, void*) { Record("open" + std::to_string(trackId)); };
    table.Start = [](const void*, void*) { Record("start"); };
    table.Process = [](const void*, void*) { Record("process"); };
    table.Stop = [](const void*, void*) { Record("stop"); };
    table.Close = [](int trackId, void*) { Record("close" + std::to_string(trackId)); };
    table.FreeParam = [](void*) {
        Record("free");
        return 1;
    };
    return table;
}();

/// Packs its block to twice the size, and keeps it in the second half.
constexpr VideoFilterEntryTable kPackedFilter = [] {
    VideoFilterEntryTable table;
    table.GetName = [](char* buffer, int size) { std::snprintf(buffer, size, "Packed"); };
    table.GetParamSize = [] { return kBlockSize; };
    table.InitParam = FillDefaults;
    table.GetPackedSize = [](const void*) { return 2 * kBlockSize; };
    table.PackParam = [](void* packed, const void* param) {
        std::memcpy(static_cast<char*>(packed) + kBlockSize, param, kBlockSize);
        return 1;
    };
    table.UnpackParam = [](void* param, const void* packed) {
        std::memcpy(param, static_cast<const char*>(packed) + kBlockSize, kBlockSize);
        return 1;
    };
    return table;
}();

/// Answers 0 to every entry, though each does its work.
template <class Table>
constexpr Table kRefusingFilter = [] {
    Table table;
    table.GetName = [](char* buffer, int size) { std::snprintf(buffer, size, "Refusing"); };
    table.GetParamSize = [] { return kBlockSize; };
    table.InitParam = [](void* param) { return FillDefaults(param) - 1; };
    table.GetPackedSize = [](const void*) { return kBlockSize; };
    table.PackParam = [](void* packed, const void* param) {
        std::memcpy(packed, param, kBlockSize);
        return 0;
    };
    table.UnpackParam = [](void* param, const void* packed) {
        std::memcpy(param, packed, kBlockSize);
        return 0;
    };
    return table;
}();

}  // namespace

/// Its dialog changes the block, then accepts for an even duration and cancels for an odd one.
/// Rendering writes the block's first byte to the target.
VINDRAL_EXPORT int FunctionControl(int index, int code, void* argument) {
    if (index >= std::ssize(kEffectNames)) return 0;
    const auto* context = static_cast<EffectFrameContext*>(argument);
    switch (code) {
    case EFC_GET_NAME: std::strcpy(static_cast<char*>(argument), kEffectNames[index]); return 1;
    case EFC_GET_PARAM_SIZE: return kBlockSize;
    case EFC_GET_PARAM: std::memcpy(argument, currentBlock, kBlockSize); return 1;
    case EFC_SET_PARAM: std::memcpy(currentBlock, argument, kBlockSize); return 1;
    case EFC_CONFIGURE: ++currentBlock[0]; return context->duration % 2 == 0;
    case EFC_BEGIN: return index != kBrokenEffect;
    case EFC_RENDER: *context->target->pixels = currentBlock[0]; return 1;
    case EFC_END: return 1;
    default: return 0;
    }
}

VINDRAL_EXPORT const FilterEntryTable* FLTQueryProcAddress(int index) {
    const FilterEntryTable* tables[] = {&kRawFilter, &kPackedFilter, &kRefusingFilter<VideoFilterEntryTable>};
    return index < std::ssize(tables) ? tables[index] : nullptr;
}

VINDRAL_EXPORT const FilterEntryTable* AUDIO_QueryProcAddr(int index) {
    return index == 0 ? &kRefusingFilter<AudioFilterEntryTable> : nullptr;
}

VINDRAL_EXPORT void FLTInitInstance(const FilterHostCallbacks* host) {
    Record("init" + std::to_string(host->QueryConstant()));
}

/// Copies what has been called so far into `buffer`, as much as fits with its terminating zero, and
/// returns the whole length. A library loaded at run time keeps no thread_local state (cmake/vindral.cmake
/// says why), so the caller brings the buffer.
VINDRAL_EXPORT std::size_t RecordedCalls(char* buffer, std::size_t size) {
    const std::scoped_lock lock(callsLock);
    if (size > 0) buffer[calls.copy(buffer, size - 1)] = '\0';
    return calls.size();
}

}  // namespace vindral
