#include "editor/effects/filter_engine.h"

#include <algorithm>
#include <array>

#include "platform/archive.h"

namespace vindral {
namespace {

/// Calls an entry that a filter may lack. False without it, or when it answers 0.
template <class Result, class... Parameters>
bool Call(Result (*entry)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    if (!entry) return false;
    if constexpr (std::is_void_v<Result>) {
        entry(arguments...);
        return true;
    } else {
        return entry(arguments...) != 0;
    }
}

std::string QueryText(void (*entry)(char*, int)) {
    std::array<char, kFilterTextSize + 1> buffer{};
    Call(entry, buffer.data(), kFilterTextSize);
    return buffer.data();
}

}  // namespace

void CFilterEngine::Load(Module module, FilterQueryEntry query, const FilterHostCallbacks* host) {
    m_module = std::move(module);
    for (int index = 0; const FilterEntryTable* table = query(index); ++index) {
        m_filters.push_back({QueryText(table->GetName), QueryText(table->GetDescription), table});
    }
    if (!m_filters.empty()) Call(m_module.Find<std::remove_pointer_t<FilterInitEntry>>(m_exports.init), host);
}

int CFilterEngine::GetVersion() const {
    const auto entry = m_module.Find<std::remove_pointer_t<FilterVersionEntry>>(m_exports.version);
    return entry ? entry() : 0;
}

bool CFilterEngine::HasSetup(int index) const { return entries(index).Setup != nullptr; }

bool CFilterEngine::Setup(int index, void* param, SetupHost& host) const {
    return Call(entries(index).Setup, &host, param);
}

int CFilterEngine::GetParamSize(int index) const {
    const auto entry = entries(index).GetParamSize;
    return entry ? std::max(entry(), 0) : 0;
}

bool CFilterEngine::InitParam(int index, void* param) const { return Call(entries(index).InitParam, param); }

bool CFilterEngine::CopyParam(int index, void* target, const void* source) const {
    return Call(entries(index).CopyParam, target, source);
}

bool CFilterEngine::FreeParam(int index, void* param) const { return Call(entries(index).FreeParam, param); }

int CFilterEngine::GetPackedSize(int index, const void* param) const {
    const auto entry = entries(index).GetPackedSize;
    return entry ? std::max(entry(param), 0) : 0;
}

bool CFilterEngine::PackParam(int index, void* packed, const void* param) const {
    return Call(entries(index).PackParam, packed, param);
}

bool CFilterEngine::UnpackParam(int index, void* param, const void* packed) const {
    return Call(entries(index).UnpackParam, param, packed);
}

bool CFilterEngine::StoresPacked(int index) const {
    const FilterEntryTable& table = entries(index);
    return table.GetPackedSize && table.PackParam && table.UnpackParam;
}

bool CFilterEngine::SerializeParam(int index, Archive& archive, ByteSpan param) const {
    if (archive.IsLoading()) {
        TakeStoredForm(index, param, archive.ReadCountedBytes());
        return true;
    }
    const Bytes stored = StoredForm(index, param);
    archive.WriteCountedBytes(stored);
    return !stored.empty();
}

Bytes CFilterEngine::StoredForm(int index, ConstByteSpan param) const {
    if (!StoresPacked(index)) return {param.begin(), param.end()};
    // What PackParam answers says nothing of the bytes that it wrote, so it is not asked.
    Bytes packed(GetPackedSize(index, param.data()));
    if (!packed.empty()) PackParam(index, packed.data(), param.data());
    return packed;
}

void CFilterEngine::TakeStoredForm(int index, ByteSpan param, ConstByteSpan stored) const {
    if (stored.empty()) return;
    if (!StoresPacked(index)) {
        std::copy_n(stored.begin(), std::min(stored.size(), param.size()), param.begin());
        return;
    }
    // UnpackParam is told no size, so a form that a file has cut short is filled up with zeros.
    const std::size_t usualSize = GetPackedSize(index, param.data());
    Bytes packed(std::max({stored.size(), usualSize, param.size()}));
    std::ranges::copy(stored, packed.begin());
    UnpackParam(index, param.data(), packed.data());
}

bool CFilterEngine::Start(int index, const void* block, void* param) const {
    return Call(entries(index).Start, block, param);
}

bool CFilterEngine::Process(int index, const void* block, void* param) const {
    return Call(entries(index).Process, block, param);
}

bool CFilterEngine::Stop(int index, const void* block, void* param) const {
    return Call(entries(index).Stop, block, param);
}

const VideoFilterEntryTable& CVideoFilterEngine::videoEntries(int index) const {
    return static_cast<const VideoFilterEntryTable&>(entries(index));
}

bool CVideoFilterEngine::Open(int index, int trackId, void* param, const void* /*block*/) const {
    return Call(videoEntries(index).Open, trackId, param);
}

bool CVideoFilterEngine::Close(int index, int trackId, void* param, const void* /*block*/) const {
    return Call(videoEntries(index).Close, trackId, param);
}

const FilterInfo* CVideoFilterEngine::GetInfo(int index, void* param) const {
    const auto entry = videoEntries(index).GetInfo;
    return entry ? entry(param) : nullptr;
}

const AudioFilterEntryTable& CAudioFilterEngine::audioEntries(int index) const {
    return static_cast<const AudioFilterEntryTable&>(entries(index));
}

bool CAudioFilterEngine::InitParam(int index, void* param) const {
    CFilterEngine::InitParam(index, param);
    return entries(index).InitParam != nullptr;
}

bool CAudioFilterEngine::PackParam(int index, void* packed, const void* param) const {
    CFilterEngine::PackParam(index, packed, param);
    return entries(index).PackParam != nullptr;
}

bool CAudioFilterEngine::Open(int index, int trackId, void* param, const void* block) const {
    return Call(audioEntries(index).Open, trackId, static_cast<const AudioFilterBlock*>(block), param);
}

bool CAudioFilterEngine::Close(int index, int trackId, void* param, const void* block) const {
    return Call(audioEntries(index).Close, trackId, static_cast<const AudioFilterBlock*>(block), param);
}

const FilterInfo* CAudioFilterEngine::GetInfo(int index, void* /*param*/) const {
    const auto entry = audioEntries(index).GetInfo;
    return entry ? entry() : nullptr;
}

}  // namespace vindral
