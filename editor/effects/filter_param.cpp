#include "editor/effects/filter_param.h"

#include <utility>

#include "editor/effects/filter_engine_driver.h"
#include "platform/archive.h"

namespace vindral {

CFilterParam::CFilterParam(CFilterParam&& other) noexcept { *this = std::move(other); }

CFilterParam& CFilterParam::operator=(CFilterParam&& other) noexcept {
    if (this == &other) return *this;
    Release();
    m_name = std::move(other.m_name);
    m_block = std::exchange(other.m_block, {});
    m_engine = std::exchange(other.m_engine, nullptr);
    m_index = other.m_index;
    return *this;
}

CFilterParam::~CFilterParam() { Release(); }

void CFilterParam::Release() {
    if (m_engine && !m_block.empty()) m_engine->FreeParam(m_index, m_block.data());
    m_engine = nullptr;
    m_block.clear();
}

bool CFilterParam::Bind(std::string name, const CFilterEngineDriver& driver) {
    Release();
    m_name = std::move(name);
    m_engine = driver.FindFilter(m_name, m_index);
    if (!m_engine) return false;
    m_block.resize(m_engine->GetParamSize(m_index));
    // A filter without InitParam starts from zeros, and answers false as one that refuses does.
    return m_engine->InitParam(m_index, m_block.data());
}

bool CFilterParam::SerializeWithDriver(Archive& archive, const CFilterEngineDriver& driver) {
    if (archive.IsStoring()) {
        archive.WriteString(m_name);
        if (m_engine) return m_engine->SerializeParam(m_index, archive, m_block);
        archive.WriteCountedBytes(m_block);
        return false;
    }
    Bind(archive.ReadString(), driver);
    if (isBound()) return m_engine->SerializeParam(m_index, archive, m_block);
    const ConstByteSpan stored = archive.ReadCountedBytes();
    m_block.assign(stored.begin(), stored.end());
    return false;
}

void CFilterParam::PrepareCopyOf(const CFilterParam& other) {
    Release();
    m_name = other.m_name;
    m_block.resize(other.m_block.size());
    m_engine = other.m_engine;
    m_index = other.m_index;
}

bool CFilterParam::CopyFrom(const CFilterParam& other) {
    if (this == &other) return true;
    PrepareCopyOf(other);
    if (m_engine && m_engine->filters()[m_index].entries->CopyParam) {
        return m_engine->CopyParam(m_index, m_block.data(), other.m_block.data());
    }
    m_block = other.m_block;
    return true;
}

bool CFilterParam::CopyPacked(const CFilterParam& other) {
    if (this == &other || !other.m_engine || !other.m_engine->StoresPacked(other.m_index))
        return CopyFrom(other);
    const Bytes packed = other.m_engine->StoredForm(other.m_index, other.m_block);
    if (packed.empty()) return CopyFrom(other);
    PrepareCopyOf(other);
    // As when loading, the packed form is laid over the defaults.
    m_engine->InitParam(m_index, m_block.data());
    m_engine->UnpackParam(m_index, m_block.data(), packed.data());
    return true;
}

bool CFilterParam::HasSetup() const { return m_engine && m_engine->HasSetup(m_index); }

bool CFilterParam::Setup(SetupHost& host) {
    return m_engine && m_engine->Setup(m_index, m_block.data(), host);
}

bool CFilterParam::Open(int trackId, const void* block) {
    return m_engine && m_engine->Open(m_index, trackId, m_block.data(), block);
}

bool CFilterParam::Start(const void* block) {
    return m_engine && m_engine->Start(m_index, block, m_block.data());
}

bool CFilterParam::Process(const void* block) {
    return m_engine && m_engine->Process(m_index, block, m_block.data());
}

bool CFilterParam::Stop(const void* block) {
    return m_engine && m_engine->Stop(m_index, block, m_block.data());
}

bool CFilterParam::Close(int trackId, const void* block) {
    return m_engine && m_engine->Close(m_index, trackId, m_block.data(), block);
}

const FilterInfo* CFilterParam::GetInfo() {
    return m_engine ? m_engine->GetInfo(m_index, m_block.data()) : nullptr;
}

}  // namespace vindral
