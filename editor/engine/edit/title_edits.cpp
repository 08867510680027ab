#include "editor/engine/edit/title_edits.h"

#include <algorithm>

#include "editor/engine/edit/render_drops.h"

namespace vindral::edit {
namespace {

void KeepOnTimeline(Title& title) {
    title.start = std::clamp(title.start, 0, kMaxTimelineFrames);
    title.length = std::clamp(title.length, 1, kMaxTimelineFrames);
}

void DropEffects(Title& title) { title.inEffect.duration = title.outEffect.duration = 0; }

}  // namespace

int InsertTitle(EditModel& model, Title title) {
    if (title.row < 0 || title.row >= kTitleRows) return kNone;
    KeepOnTimeline(title);
    std::vector<Title>& titles = model.list.Titles();
    const auto next = std::ranges::find_if(
        titles, [&](const Title& other) { return other.row == title.row && other.start > title.start; });
    if (next != titles.end() && next->start < title.range().end()) {
        title.length = next->start - title.start;
        DropEffects(title);
    }
    const int index = static_cast<int>(next - titles.begin());
    titles.insert(next, std::move(title));
    DiscardTitleRender(model, index);
    model.list.UpdateTimelineLength();
    return index;
}

bool DeleteTitle(EditModel& model, int title, bool keepRenders) {
    if (!model.list.HasTitle(title)) return false;
    DiscardTitleRender(model, title, keepRenders);
    model.list.Titles().erase(model.list.Titles().begin() + title);
    model.list.UpdateTimelineLength();
    return true;
}

int SetTitleRange(EditModel& model, int title, FrameRange range) {
    EditList& list = model.list;
    if (!list.HasTitle(title) || range.start < 0 || range.empty() || !IsTitleRangeFree(list, title, range)) {
        return kNone;
    }
    DiscardTitleRender(model, title);
    list.Titles()[title].start = range.start;
    list.Titles()[title].length = range.length;
    const int index = RepositionTitle(list, title);
    DiscardTitleRender(model, index);
    return index;
}

int RepositionTitle(EditList& list, int title) {
    if (!list.HasTitle(title)) return kNone;
    std::vector<Title>& titles = list.Titles();
    Title moved = std::move(titles[title]);
    titles.erase(titles.begin() + title);
    KeepOnTimeline(moved);
    if (moved.length < moved.inEffect.duration + moved.outEffect.duration) DropEffects(moved);

    const auto next =
        std::ranges::find_if(titles, [&](const Title& other) { return other.start > moved.start; });
    const int index = static_cast<int>(next - titles.begin());
    titles.insert(next, std::move(moved));
    list.UpdateTimelineLength();
    return index;
}

void SortTitles(EditList& list) {
    if (!std::ranges::is_sorted(list.Titles(), {}, &Title::start)) {
        std::ranges::stable_sort(list.Titles(), {}, &Title::start);
    }
}

bool IsTitleRangeFree(const EditList& list, int title, FrameRange range) {
    if (!list.HasTitle(title)) return true;
    const Title& own = list.Titles()[title];
    return std::ranges::none_of(list.Titles(), [&](const Title& other) {
        return other.row == own.row && &other != &own && other.range().overlaps(range);
    });
}

bool IsTitlePlaceFree(const EditList& list, int title, int start) {
    return !list.HasTitle(title) || IsTitleRangeFree(list, title, {start, list.Titles()[title].length});
}

}  // namespace vindral::edit
