#include "editor/engine/edit/render_drops.h"

#include <algorithm>
#include <limits>

namespace vindral::edit {
namespace {

bool TakesChanges(const EditModel& model) { return model.renders && !model.modes.m_bKeepRenders; }

/// For changes of a title alone: the picture under it stays, and so do the other titles' renders.
void InvalidateSegments(EditModel& model, FrameRange range) {
    if (TakesChanges(model) && !range.empty()) model.renders->InvalidateRenders(range);
}

/// A title's render holds its frames whole, with all that lies under the title.
void DiscardTitleRendersOver(EditModel& model, FrameRange range) {
    const std::vector<Title>& titles = model.list.Titles();
    for (int index = 0; index < std::ssize(titles); ++index) {
        if (titles[index].range().overlaps(range)) DiscardTitleRender(model, index, true);
    }
}

/// A trim of both ends moves the clip's material under its titles, which stay. One of the head
/// alone moves the titles with it, or the shift that follows finds that they did not.
bool SurvivesTrim(const Title& title, FrameRange clipRange, const KeptMaterial& kept) {
    const FrameRange material{title.start - clipRange.start + kept.before.start, title.length};
    const bool oneEndStays = kept.before.start == kept.after.start || kept.before.end() == kept.after.end();
    return oneEndStays && clipRange.contains(title.range()) && kept.before.contains(material) &&
           kept.after.contains(material);
}

}  // namespace

void InvalidateRenders(EditModel& model, FrameRange range) {
    if (model.modes.m_bKeepRenders || range.empty()) return;
    InvalidateSegments(model, range);
    DiscardTitleRendersOver(model, range);
}

void InvalidateAllRendersFrom(EditModel& model, int frame) {
    InvalidateRenders(model, FrameRange::between(std::max(frame, 0), std::numeric_limits<int>::max()));
}

void InvalidateRendersAfter(EditModel& model, int frame) {
    for (const Clip& clip : model.list.Clips(ROW_INSERT_AV)) {
        if (clip.start > frame) InvalidateRenders(model, clip.range());
    }
    if (model.titlesAreLive()) return;
    for (const Title& title : model.list.Titles()) {
        if (title.start > frame) InvalidateRenders(model, title.range());
    }
}

void InvalidateRendersOfFile(EditModel& model, std::string_view name) {
    for (const int row : {ROW_MAIN_AV, ROW_INSERT_AV}) {
        for (const Clip& clip : model.list.Clips(row)) {
            if (clip.source->id.name == name) InvalidateRenders(model, clip.range());
        }
    }
}

void ShiftRenderSegments(EditModel& model, int from, int delta) {
    if (TakesChanges(model) && delta != 0) model.renders->ShiftRenderSegments(from, delta);
}

void DiscardTransitionRender(EditModel& model, int transition) {
    if (model.modes.m_bKeepRenders || !model.list.HasTransition(transition)) return;
    Transition& stale = model.list.Transitions()[transition];
    InvalidateRenders(model, stale.range());
    stale.render = {};
}

void DiscardTitleRender(EditModel& model, int title, bool keepSegments) {
    if (model.modes.m_bKeepRenders || !model.list.HasTitle(title)) return;
    Title& stale = model.list.Titles()[title];
    if (!keepSegments && !model.titlesAreLive()) InvalidateSegments(model, stale.range());
    stale.render = {};
}

void DiscardTitleRendersAcross(EditModel& model, int frame) {
    const std::vector<Title>& titles = model.list.Titles();
    for (int index = 0; index < std::ssize(titles); ++index) {
        const FrameRange range = titles[index].range();
        if (range.start < frame && frame < range.last()) DiscardTitleRender(model, index);
    }
}

void DiscardRendersInRange(EditModel& model, FrameRange range, const std::optional<KeptMaterial>& kept) {
    const std::vector<Title>& titles = model.list.Titles();
    for (int index = 0; index < std::ssize(titles); ++index) {
        if (titles[index].range().overlaps(range) && !(kept && SurvivesTrim(titles[index], range, *kept))) {
            DiscardTitleRender(model, index);
        }
    }
    for (const Clip& clip : model.list.Clips(ROW_INSERT_AV)) {
        if (clip.range().overlaps(range)) InvalidateSegments(model, clip.range());
    }
}

void DropRendersUnder(EditModel& model, FrameRange range, const std::optional<KeptMaterial>& kept) {
    DiscardRendersInRange(model, range, kept);
    InvalidateSegments(model, range);
}

void DiscardTitleRenders(EditModel& model) {
    for (int index = 0; index < std::ssize(model.list.Titles()); ++index)
        DiscardTitleRender(model, index, true);
}

}  // namespace vindral::edit
