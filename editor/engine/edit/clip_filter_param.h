#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vindral {

class Archive;
class CFilterEngineDriver;
class CFilterParam;
class SetupHost;

/// A clip's video or audio filters, in the order in which they run.
/// An operation on an index that holds no filter does nothing and returns false.
class CClipFilterParam {
public:
    CClipFilterParam();
    CClipFilterParam(CClipFilterParam&& other) noexcept;
    CClipFilterParam& operator=(CClipFilterParam&& other) noexcept;
    ~CClipFilterParam();

    bool IsEmpty() const { return m_filters.empty(); }
    int Count() const { return static_cast<int>(m_filters.size()); }
    /// Running a filter changes its state but not the list, so a const list hands them out too.
    std::span<const std::unique_ptr<CFilterParam>> Filters() const { return m_filters; }
    std::string GetFilterName(int index) const;

    /// Appends the installed filter of that name with its default parameters.
    bool AddFilter(const std::string& name, const CFilterEngineDriver& driver);
    bool RemoveFilter(int index);
    void RemoveAll();
    bool MoveFilterUp(int index);
    bool MoveFilterDown(int index);
    /// Runs the filter's modal settings window; true when it was accepted.
    bool SetupFilter(int index, SetupHost& host);

    /// Both replace the list by copies of `other`'s filters, leaving out any that can't be copied.
    void Copy(const CClipFilterParam& other);
    void CopyPacked(const CClipFilterParam& other);
    /// Replaces one filter by a copy of `other`'s at the same index. A failure keeps the old one.
    bool CopyFilter(int index, const CClipFilterParam& other);

    /// `block` is a VideoFilterBlock or an AudioFilterBlock, by the kind of list.
    void OpenAll(int trackId, const void* block) const;
    void StartAll(const void* block) const;
    void StopAll(const void* block) const;
    void CloseAll(int trackId, const void* block) const;

    /// Stores the list, or appends a stored one. False when a filter failed or is not installed;
    /// one that is not installed stays in its place, runs nothing, and is stored again as it was.
    bool SerializeFilters(Archive& archive, const CFilterEngineDriver& driver);

private:
    bool Holds(int index) const { return index >= 0 && index < Count(); }
    void CopyWith(bool (CFilterParam::*copy)(const CFilterParam&), const CClipFilterParam& other);

    std::vector<std::unique_ptr<CFilterParam>> m_filters;
};

}  // namespace vindral
