#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <set>

#include "editor/effects/effect_engine_driver.h"
#include "editor/effects/filter_engine_driver.h"
#include "editor/engine/edit/clip_points.h"
#include "editor/engine/project/project_file.h"

namespace vindral {

inline void PrintTo(const FrameRange& range, std::ostream* out) {
    *out << range.start << "+" << range.length;
}

}  // namespace vindral

namespace vindral::test {

/// A render cache without files.
class SegmentList : public RenderListener {
public:
    struct Segment {
        FrameRange range;
        std::vector<std::size_t> pictures;
    };

    void InvalidateRenders(FrameRange range) override;
    void ShiftRenderSegments(int from, int delta) override;
    void ClearRenderSegments() override { segments.clear(); }

    std::vector<FrameRange> Ranges() const;

    std::vector<Segment> segments;
};

/// An edit model whose sources need no files: each has as many frames as its name starts with.
class TimelineFixture : public testing::Test {
protected:
    TimelineFixture();

    static edit::Material Video(int in, int length, const std::string& name = "1000.avi");
    static edit::Material Sound(int in, int length, const std::string& name = "1000.wav");

    /// Appends clips of these lengths to Main AV, each from frame 200 of its source on.
    void Append(std::initializer_list<int> lengths);
    ClipRef Place(int row, FrameRange range, int in = 200);
    /// Gives the video clip linked sound, in sync with it.
    ClipRef SplitSound(ClipRef video, int track);
    int AddTitle(int row, FrameRange range);
    int Join(int clip, int duration);

    std::vector<FrameRange> Ranges(int row) const;
    std::vector<FrameRange> TitleRanges() const;
    const Clip& Main(int col) const { return list.At(MainAvClip(col)); }

    ProjectSnapshot Snapshot() { return project::TakeSnapshot(model, plugins); }
    void Restore(const ProjectSnapshot& snapshot) { project::RestoreSnapshot(model, snapshot, plugins); }

    int opened = 0;
    std::set<std::string> missing;
    CEffectEngineDriver effects;
    CVideoFilterEngineDriver videoFilters;
    CAudioFilterEngineDriver audioFilters;
    const project::Plugins plugins{effects, videoFilters, audioFilters};
    SegmentList renders;
    EditModel model;
    EditList& list = model.list;
    EditModes& modes = model.modes;

private:
    std::shared_ptr<Source> Open(const SourceId& id);
};

using FrameRanges = std::vector<FrameRange>;

}  // namespace vindral::test
