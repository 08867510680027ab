#include "editor/engine/edit/ripple.h"

#include <algorithm>
#include <compare>
#include <iterator>

#include "editor/engine/edit/groups.h"
#include "editor/engine/edit/links.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/title_edits.h"

namespace vindral::edit {
namespace {

struct Ripple {
    int frame;
    int delta;
    RippleType type;

    bool takes(FrameRange item) const {
        const bool later = type == RippleType::EndingAfter ? item.end() > frame : item.start >= frame;
        return later && item.start + delta <= kMaxTimelineFrames;
    }
};

void RippleInsertAv(EditList& list, const Ripple& ripple) {
    int freeFrom = 0;
    for (Clip& clip : list.Row(ROW_INSERT_AV)) {
        if (ripple.takes(clip.range()) && clip.start + ripple.delta >= freeFrom) clip.start += ripple.delta;
        freeFrom = clip.range().end();
    }
}

/// Transitions keep their place when a trim moves the material around them, so a title that
/// moves into or out of one may get other pictures under it than its render holds.
bool TouchesTransition(const EditList& list, FrameRange range) {
    return std::ranges::any_of(
        list.Transitions(), [&](const Transition& transition) { return transition.range().overlaps(range); });
}

void RippleTitle(EditModel& model, int index, const Ripple& ripple) {
    Title& title = model.list.Titles()[index];
    if (model.list.Switches().m_titleRowLocked[title.row] || !ripple.takes(title.range())) return;
    const int wanted = title.start + ripple.delta;
    const int start = std::max(wanted, 0);
    const bool fits = IsTitlePlaceFree(model.list, index, start);
    if (!fits || start != wanted) DiscardTitleRender(model, index);
    if (!fits) return;
    if (TouchesTransition(model.list, title.range()) ||
        TouchesTransition(model.list, {start, title.length})) {
        DiscardTitleRender(model, index, true);
    }
    title.start = start;
}

/// The title in front goes first, to make room for the one behind it.
void RippleTitles(EditModel& model, const Ripple& ripple) {
    const int count = static_cast<int>(model.list.Titles().size());
    for (int step = 0; step < count; ++step) {
        RippleTitle(model, ripple.delta > 0 ? count - 1 - step : step, ripple);
    }
    SortTitles(model.list);
}

void MoveOrCutHead(Clip& clip, int start, int freeFrom) {
    const int cut = std::max(freeFrom - start, 0);
    if (cut > 0 && (clip.in + cut >= clip.source->frameCount || cut >= clip.length)) return;
    clip.in += cut;
    clip.length -= cut;
    clip.start = start + cut;
}

void RippleExAudio(EditModel& model, int row, const Ripple& ripple, const std::array<ClipRef, 2>& staying) {
    int freeFrom = 0;
    for (int col = 0; col < model.list.ClipCount(row); ++col) {
        const ClipRef ref{row, col};
        if (HasMovedAlready(model, ref)) continue;
        Clip& clip = model.list.At(ref);
        if (ripple.takes(clip.range()) && std::ranges::count(staying, ref) == 0) {
            MoveOrCutHead(clip, clip.start + ripple.delta, freeFrom);
        }
        freeFrom = clip.range().end();
    }
}

/// An Insert AV clip or a title, which rendered segments hold together with the Main AV picture.
struct Overlay {
    int start;
    int length;
    int row;               ///< Of a title.
    const void* identity;  ///< Tells an overlay from one of the same length that now has its place.

    FrameRange range() const { return {start, length}; }
    auto operator<=>(const Overlay&) const = default;
};

std::vector<Overlay> ListOverlays(const EditModel& model) {
    std::vector<Overlay> overlays;
    for (const Clip& clip : model.list.Clips(ROW_INSERT_AV)) {
        overlays.push_back({clip.start, clip.length, kNone, &clip});
    }
    if (model.titlesAreLive()) return overlays;
    for (const Title& title : model.list.Titles()) {
        overlays.push_back({title.start, title.length, title.row, title.object.get()});
    }
    return overlays;
}

/// The shifted segments show the overlays `rendered` as if all had moved with Main AV. Drops the
/// segments wherever that is not so.
void InvalidateWhereOverlaysDiffer(EditModel& model, std::vector<Overlay> rendered, int frame, int delta) {
    // Around the seam, segments that have moved meet overlays that have not, and the other way round.
    const int seamStart = frame + std::min(delta, 0);
    for (Overlay& overlay : rendered) {
        const int tailEnd = overlay.range().end() + std::max(delta, 0);
        if (overlay.start >= frame) overlay.start += delta;
        if (overlay.start < frame && overlay.range().end() > seamStart) {
            InvalidateRenders(model, FrameRange::between(std::min(overlay.start, seamStart), tailEnd));
        }
    }
    std::vector<Overlay> actual = ListOverlays(model);
    std::ranges::sort(rendered);
    std::ranges::sort(actual);
    std::vector<Overlay> different;
    std::ranges::set_symmetric_difference(rendered, actual, std::back_inserter(different));
    for (const Overlay& overlay : different) InvalidateRenders(model, overlay.range());
}

}  // namespace

void RippleShift(EditModel& model, int frame, int delta, int keepPartnersOfClip) {
    if (delta == 0) return;
    EditList& list = model.list;
    const Ripple ripple{frame, delta, model.modes.m_nRippleType};
    const auto staying = GetClipLinks(list, MainAvClip(keepPartnersOfClip));

    if (list.IsRowOn(ROW_INSERT_AV)) RippleInsertAv(list, ripple);
    RippleTitles(model, ripple);
    for (int row = ROW_EX_AUDIO_BASE; row < kClipRows; ++row) {
        if (list.IsRowOn(row)) RippleExAudio(model, row, ripple, staying);
    }
    list.UpdateTimelineLength();
}

void ShiftLaterMaterial(EditModel& model, int frame, int delta, const ShiftOptions& options) {
    if (delta == 0) return;
    // A shift that is taken back leaves all as it was, unless a ripple stops an item on the way.
    const bool takenBack = options.keepRenders && !model.modes.m_bRipple;
    const bool watchRenders = model.renders && !takenBack && !model.modes.m_bLockGroups;
    std::vector<Overlay> rendered = watchRenders ? ListOverlays(model) : std::vector<Overlay>{};

    if (model.modes.m_bRipple) RippleShift(model, frame, delta, options.keepPartnersOfClip);
    ShiftGroupsAfter(model, frame, delta);
    if (watchRenders) InvalidateWhereOverlaysDiffer(model, std::move(rendered), frame, delta);
}

}  // namespace vindral::edit
