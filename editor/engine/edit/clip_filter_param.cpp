#include "editor/engine/edit/clip_filter_param.h"

#include "editor/effects/filter_param.h"
#include "platform/archive.h"

namespace vindral {

CClipFilterParam::CClipFilterParam() = default;
CClipFilterParam::CClipFilterParam(CClipFilterParam&&) noexcept = default;
CClipFilterParam& CClipFilterParam::operator=(CClipFilterParam&&) noexcept = default;
CClipFilterParam::~CClipFilterParam() = default;

std::string CClipFilterParam::GetFilterName(int index) const {
    return Holds(index) ? m_filters[index]->name() : std::string();
}

bool CClipFilterParam::AddFilter(const std::string& name, const CFilterEngineDriver& driver) {
    auto filter = std::make_unique<CFilterParam>();
    // A filter that refuses its defaults still runs, as the library chose to offer it.
    filter->Bind(name, driver);
    if (!filter->isBound()) return false;
    m_filters.push_back(std::move(filter));
    return true;
}

bool CClipFilterParam::RemoveFilter(int index) {
    if (!Holds(index)) return false;
    m_filters.erase(m_filters.begin() + index);
    return true;
}

void CClipFilterParam::RemoveAll() { m_filters.clear(); }

bool CClipFilterParam::MoveFilterUp(int index) { return Holds(index) && MoveFilterDown(index - 1); }

bool CClipFilterParam::MoveFilterDown(int index) {
    if (!Holds(index) || !Holds(index + 1)) return false;
    std::swap(m_filters[index], m_filters[index + 1]);
    return true;
}

bool CClipFilterParam::SetupFilter(int index, SetupHost& host) {
    return Holds(index) && m_filters[index]->Setup(host);
}

void CClipFilterParam::Copy(const CClipFilterParam& other) { CopyWith(&CFilterParam::CopyFrom, other); }

void CClipFilterParam::CopyPacked(const CClipFilterParam& other) {
    CopyWith(&CFilterParam::CopyPacked, other);
}

void CClipFilterParam::CopyWith(bool (CFilterParam::*copy)(const CFilterParam&),
                                const CClipFilterParam& other) {
    std::vector<std::unique_ptr<CFilterParam>> copies;
    for (const auto& source : other.m_filters) {
        auto filter = std::make_unique<CFilterParam>();
        if ((*filter.*copy)(*source)) copies.push_back(std::move(filter));
    }
    m_filters = std::move(copies);
}

bool CClipFilterParam::CopyFilter(int index, const CClipFilterParam& other) {
    auto filter = std::make_unique<CFilterParam>();
    if (!Holds(index) || !other.Holds(index) || !filter->CopyFrom(*other.m_filters[index])) return false;
    m_filters[index] = std::move(filter);
    return true;
}

void CClipFilterParam::OpenAll(int trackId, const void* block) const {
    for (const auto& filter : m_filters) filter->Open(trackId, block);
}

void CClipFilterParam::StartAll(const void* block) const {
    for (const auto& filter : m_filters) filter->Start(block);
}

void CClipFilterParam::StopAll(const void* block) const {
    for (const auto& filter : m_filters) filter->Stop(block);
}

void CClipFilterParam::CloseAll(int trackId, const void* block) const {
    for (const auto& filter : m_filters) filter->Close(trackId, block);
}

bool CClipFilterParam::SerializeFilters(Archive& archive, const CFilterEngineDriver& driver) {
    bool complete = true;
    if (archive.IsStoring()) {
        archive.Write<std::uint32_t>(m_filters.size());
        for (const auto& filter : m_filters) complete &= filter->SerializeWithDriver(archive, driver);
        return complete;
    }
    for (std::size_t left = archive.ReadCount(1); left > 0; --left) {
        auto filter = std::make_unique<CFilterParam>();
        // One that is not installed runs nothing, and keeps its settings for when it is again.
        complete &= filter->SerializeWithDriver(archive, driver);
        m_filters.push_back(std::move(filter));
    }
    return complete;
}

}  // namespace vindral
