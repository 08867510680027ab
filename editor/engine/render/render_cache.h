#pragma once

#include <filesystem>
#include <vector>

#include "editor/engine/compose/rendered_frames.h"
#include "editor/engine/edit/kept_render.h"
#include "editor/engine/edit/render_listener.h"

namespace vindral {

struct EditModel;

/// A stretch of the timeline that is, or is about to be, rendered ahead with all its layers.
struct RenderSegment {
    FrameRange range;
    KeptRender render;
};

/// The renders of one timeline: it holds the segments, and looks after the files that transitions
/// and titles hold themselves. Edits tell it what is stale; compositors read from it.
///
/// A dropped render's file stays on disk until the temporary files are cleaned, so undo finds it
/// again. Any number of threads may read while nobody changes it.
class RenderCache final : public RenderListener, public RenderedFrames {
public:
    explicit RenderCache(EditModel& model) : m_model(model) {}

    /// In order of start. They may overlap.
    const std::vector<RenderSegment>& Segments() const { return m_segments; }
    /// False when the list has this very range already, or no file could hold it.
    bool AddRenderSegment(FrameRange range);
    void SetSegmentRender(int segment, KeptRender render) {
        m_segments.at(segment).render = std::move(render);
    }
    void RemoveRenderSegment(int segment);

    void InvalidateRenders(FrameRange range) override;
    void ShiftRenderSegments(int from, int delta) override;
    void ClearRenderSegments() override { m_segments.clear(); }
    std::vector<SegmentRecord> ListRenderSegments() const override;
    void RestoreRenders(const std::vector<SegmentRecord>& segments) override;

    bool ReadSegmentFrame(int segment, int index, ByteSpan dv) const;
    bool ReadRenderedFrame(int frame, ByteSpan dv) const override;
    bool ReadTransitionRenderFrame(int transition, int frame, ByteSpan dv) const override;
    bool ReadTitleRenderFrame(int title, int frame, ByteSpan dv) const override;

    /// Renames every render file from ".tmp" to ".dvf", which cleaning spares. One that can't be
    /// renamed keeps its name. Returns the number of segments.
    int KeepRenderFiles();
    /// The files of the transitions, the titles and the segments, in that order.
    std::vector<std::filesystem::path> ListTempFiles() const;
    /// Drops every render and deletes its file.
    void DiscardTempFiles();

private:
    /// Opens the file that the record names, or empties the record.
    void Reopen(KeptRender& render, int frames) const;

    EditModel& m_model;
    std::vector<RenderSegment> m_segments;
};

}  // namespace vindral
