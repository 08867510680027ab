#pragma once

#include <filesystem>
#include <vector>

#include "dv/frame_range.h"

namespace vindral {

/// A rendered segment as the project file and the undo snapshots hold it.
struct SegmentRecord {
    FrameRange range;
    std::filesystem::path name;  ///< Empty until it is rendered.

    friend bool operator==(const SegmentRecord&, const SegmentRecord&) = default;
};

/// What the edit model needs of the render cache. On its own it is a cache that holds nothing.
/// While m_bKeepRenders is set, neither of the first two operations is called.
class RenderListener {
public:
    virtual ~RenderListener() = default;

    /// The pictures in `range` have changed: drop every segment that overlaps it.
    virtual void InvalidateRenders(FrameRange /*range*/) {}
    /// Segments that start at or after `from` move by `delta`; one that would start before 0 goes.
    virtual void ShiftRenderSegments(int /*from*/, int /*delta*/) {}
    virtual void ClearRenderSegments() {}

    /// The segments to store.
    virtual std::vector<SegmentRecord> ListRenderSegments() const { return {}; }
    /// Called once a project or a snapshot has replaced the edit list, after ClearRenderSegments.
    /// These segments, and the renders that the new transitions and titles name, have passed
    /// IsRenderFile but are not open yet.
    virtual void RestoreRenders(const std::vector<SegmentRecord>& /*segments*/) {}
};

}  // namespace vindral
