#include "editor/engine/render/render_cache.h"

#include <algorithm>

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/media/file_names.h"
#include "editor/engine/render/render_file.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKeptEnding = "dvf";

int StartOf(const RenderSegment& segment) { return segment.range.start; }

/// Calls `visit(render, frames)` for everything that names a render file.
template <class Segments, class Visit>
void ForEachRender(EditList& list, Segments& segments, const Visit& visit) {
    const auto visitNamed = [&](auto& render, int frames) {
        if (!render.name.empty()) visit(render, frames);
    };
    for (Transition& transition : list.Transitions()) visitNamed(transition.render, transition.duration);
    for (Title& title : list.Titles()) visitNamed(title.render, title.length);
    for (auto& segment : segments) visitNamed(segment.render, segment.range.length);
}

bool ReadFrameOf(const KeptRender& render, int index, ByteSpan dv) {
    return render.file && render.file->ReadFrame(index, dv);
}

}  // namespace

bool RenderCache::AddRenderSegment(FrameRange range) {
    if (range.start < 0 || range.empty() || range.length > MaxRenderFileFrames(m_model.settings.standard)) {
        return false;
    }
    if (std::ranges::count(m_segments, range, &RenderSegment::range) != 0) return false;
    m_segments.insert(std::ranges::upper_bound(m_segments, range.start, {}, StartOf), {range, {}});
    return true;
}

void RenderCache::RemoveRenderSegment(int segment) {
    if (segment >= 0 && segment < std::ssize(m_segments)) m_segments.erase(m_segments.begin() + segment);
}

void RenderCache::InvalidateRenders(FrameRange range) {
    std::erase_if(m_segments, [&](const RenderSegment& segment) { return segment.range.overlaps(range); });
}

void RenderCache::ShiftRenderSegments(int from, int delta) {
    for (RenderSegment& segment : m_segments) {
        if (segment.range.start >= from) segment.range.start += delta;
    }
    std::erase_if(m_segments, [](const RenderSegment& segment) { return segment.range.start < 0; });
    std::ranges::stable_sort(m_segments, {}, StartOf);
}

std::vector<SegmentRecord> RenderCache::ListRenderSegments() const {
    std::vector<SegmentRecord> records;
    for (const RenderSegment& segment : m_segments) records.push_back({segment.range, segment.render.name});
    return records;
}

void RenderCache::RestoreRenders(const std::vector<SegmentRecord>& segments) {
    for (const SegmentRecord& record : segments)
        m_segments.push_back({record.range, {record.name, true, nullptr}});
    std::ranges::stable_sort(m_segments, {}, StartOf);

    ForEachRender(m_model.list, m_segments,
                  [this](KeptRender& render, int frames) { Reopen(render, frames); });
    std::erase_if(m_segments, [](const RenderSegment& segment) { return !segment.render.file; });
}

void RenderCache::Reopen(KeptRender& render, int frames) const {
    render.file = RenderFile::Open(render.name, m_model.settings.standard, frames);
    if (!render.file) render = {};
}

bool RenderCache::ReadSegmentFrame(int segment, int index, ByteSpan dv) const {
    return segment >= 0 && segment < std::ssize(m_segments) &&
           ReadFrameOf(m_segments[segment].render, index, dv);
}

bool RenderCache::ReadRenderedFrame(int frame, ByteSpan dv) const {
    // No segment is longer than a file can be, so the few that start within that reach are all.
    const int reach = MaxRenderFileFrames(m_model.settings.standard);
    const auto first = std::ranges::upper_bound(m_segments, frame - reach, {}, StartOf);
    const auto last = std::ranges::upper_bound(m_segments, frame, {}, StartOf);
    return std::any_of(first, last, [&](const RenderSegment& segment) {
        return segment.range.contains(frame) && ReadFrameOf(segment.render, frame - segment.range.start, dv);
    });
}

bool RenderCache::ReadTransitionRenderFrame(int transition, int frame, ByteSpan dv) const {
    if (!m_model.list.HasTransition(transition)) return false;
    const Transition& rendered = m_model.list.Transitions()[transition];
    return rendered.range().contains(frame) && ReadFrameOf(rendered.render, frame - rendered.start, dv);
}

bool RenderCache::ReadTitleRenderFrame(int title, int frame, ByteSpan dv) const {
    if (!m_model.list.HasTitle(title)) return false;
    const Title& rendered = m_model.list.Titles()[title];
    return rendered.range().contains(frame) && ReadFrameOf(rendered.render, frame - rendered.start, dv);
}

int RenderCache::KeepRenderFiles() {
    // An open file goes on being read under its new name.
    ForEachRender(m_model.list, m_segments, [](KeptRender& render, int) {
        const fs::path kept = CompanionName(render.name, kKeptEnding);
        if (kept != render.name && !RenameFile(render.name, kept)) render.name = kept;
    });
    return static_cast<int>(m_segments.size());
}

std::vector<fs::path> RenderCache::ListTempFiles() const {
    std::vector<fs::path> names;
    ForEachRender(m_model.list, m_segments,
                  [&](const KeptRender& render, int) { names.push_back(render.name); });
    return names;
}

void RenderCache::DiscardTempFiles() {
    ForEachRender(m_model.list, m_segments, [](KeptRender& render, int) {
        const fs::path name = render.name;
        render = {};
        RemoveFile(name);
    });
    m_segments.clear();
}

}  // namespace vindral
