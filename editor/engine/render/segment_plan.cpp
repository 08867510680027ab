#include "editor/engine/render/segment_plan.h"

#include <algorithm>
#include <set>

#include "editor/engine/edit/edit_model.h"
#include "editor/engine/edit/model_queries.h"
#include "editor/engine/render/render_file.h"

namespace vindral {
namespace {

std::set<int> Boundaries(const EditList& list, bool withTitles) {
    std::set<int> boundaries;
    const auto addEnds = [&](FrameRange range) { boundaries.insert({range.start, range.end()}); };

    for (const Clip& clip : list.Clips(ROW_MAIN_AV)) boundaries.insert({clip.start, list.GetMainAvLength()});
    for (const Transition& transition : list.Transitions()) addEnds(transition.range());
    for (const Clip& clip : list.Clips(ROW_INSERT_AV)) addEnds(clip.range());
    if (withTitles) {
        for (const Title& title : list.Titles()) addEnds(title.range());
    }
    return boundaries;
}

}  // namespace

std::vector<FrameRange> PlanRenderSegments(const EditModel& model) {
    const bool withTitles = !model.titlesAreLive();
    const int longest = MaxRenderFileFrames(model.settings.standard);
    const std::set<int> boundaries = Boundaries(model.list, withTitles);

    std::vector<FrameRange> segments;
    int start = boundaries.empty() ? 0 : *boundaries.begin();
    for (const int boundary : boundaries) {
        while (start < boundary) {
            const FrameRange stretch{start, std::min(boundary - start, longest)};
            if (edit::NeedsCompositingAt(model, start, {.titles = withTitles})) segments.push_back(stretch);
            start = stretch.end();
        }
    }
    return segments;
}

}  // namespace vindral
