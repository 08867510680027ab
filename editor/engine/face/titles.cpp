#include <limits>

#include "editor/effects/title/title_obj.h"
#include "editor/engine/edit/render_drops.h"
#include "editor/engine/edit/title_edits.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/mlt_avi.h"

namespace vindral {
namespace {

/// A title edit leaves a transition that is being rendered alone.
constexpr bool kKeepTransitionEffect = true;

}  // namespace

int CMltAvi::InsertTitle(FrameRange range, TitleEffect inEffect, TitleEffect outEffect,
                         std::shared_ptr<CTitleObj> object) {
    const EditBracket bracket(*this, kKeepTransitionEffect);
    if (!bracket || !object) return kNone;
    if (!object->overlay()) BuildTitleOverlay(kNone, false, object.get());
    const int row = object->row();
    return edit::InsertTitle(*m_model, {range.start, range.length, row, std::move(inEffect),
                                        std::move(outEffect), std::move(object)});
}

bool CMltAvi::DeleteTitle(int title, bool keepRenders) {
    const EditBracket bracket(*this, kKeepTransitionEffect);
    return bracket && edit::DeleteTitle(*m_model, title, keepRenders);
}

int CMltAvi::SetTitleRange(int title, FrameRange range) {
    const EditBracket bracket(*this, kKeepTransitionEffect);
    return bracket ? edit::SetTitleRange(*m_model, title, range) : kNone;
}

Title* CMltAvi::GetTitle(int title) {
    return List().HasTitle(title) ? &m_model->list.Titles()[title] : nullptr;
}

int CMltAvi::RepositionTitle(int title) {
    const EditBracket bracket(*this, kKeepTransitionEffect);
    return bracket ? edit::RepositionTitle(m_model->list, title) : kNone;
}

void CMltAvi::SortTitles() {
    if (const EditBracket bracket{*this, kKeepTransitionEffect}) edit::SortTitles(m_model->list);
}

CTitleObj* CMltAvi::GetTitleObject(int title) {
    return GetTitle(title) ? GetTitle(title)->object.get() : nullptr;
}

template <class Change>
void CMltAvi::ChangeTitle(int title, Change change) {
    const EditBracket bracket(*this, kKeepTransitionEffect);
    if (!bracket || !GetTitle(title)) return;
    change(*GetTitle(title));
    edit::DiscardTitleRender(*m_model, title);
}

void CMltAvi::ReplaceTitleObject(int title, std::shared_ptr<CTitleObj> object) {
    if (!object) return;
    ChangeTitle(title, [&](Title& changed) {
        object->setRow(changed.row);
        changed.object = std::move(object);
        if (!changed.object->overlay()) BuildTitleOverlay(title);
    });
}

void CMltAvi::SetTitleRow(int title, int row) {
    if (row < 0 || row >= kTitleRows) return;
    ChangeTitle(title, [&](Title& changed) {
        changed.row = row;
        changed.object->setRow(row);
    });
}

void CMltAvi::SetTitleInEffectParams(int title, Bytes block) {
    ChangeTitle(title, [&](Title& changed) { changed.inEffect.params = std::move(block); });
}

void CMltAvi::SetTitleOutEffectParams(int title, Bytes block) {
    ChangeTitle(title, [&](Title& changed) { changed.outEffect.params = std::move(block); });
}

bool CMltAvi::ClearTitleRenderedFlag(int title) {
    const EditBracket bracket(*this, kKeepTransitionEffect);
    return bracket && GetTitle(title) && std::exchange(GetTitle(title)->render.rendered, false);
}

void CMltAvi::DiscardTitleRender(int title, bool keepSegments) {
    if (const EditBracket bracket{*this, kKeepTransitionEffect})
        edit::DiscardTitleRender(*m_model, title, keepSegments);
}

void CMltAvi::DiscardTitleRendersAcross(int frame) {
    if (const EditBracket bracket{*this, kKeepTransitionEffect})
        edit::DiscardTitleRendersAcross(*m_model, frame);
}

void CMltAvi::DiscardRendersInRange(FrameRange range, const std::optional<KeptMaterial>& kept) {
    if (const EditBracket bracket{*this, kKeepTransitionEffect})
        edit::DiscardRendersInRange(*m_model, range, kept);
}

bool CMltAvi::BuildTitleOverlay(int title, bool freeOnly, CTitleObj* object) {
    if (!object) object = GetTitleObject(title);
    if (!object) return false;
    m_nCachedFrame = kNone;
    object->ReleaseOverlay();
    return freeOnly || object->BuildOverlay({GetStandard(), IsWideEditMode()});
}

void CMltAvi::BuildMissingTitleOverlays() { BuildMissingTitleOverlays({0, std::numeric_limits<int>::max()}); }

void CMltAvi::BuildMissingTitleOverlays(FrameRange frames) {
    for (int index = 0; List().HasTitle(index); ++index) {
        if (GetTitleRange(index).overlaps(frames) && !GetTitleObject(index)->overlay())
            BuildTitleOverlay(index);
    }
}

void CMltAvi::SetWideEditMode(bool wide) {
    if (wide == IsWideEditMode()) return;
    const EditBracket bracket(*this);
    if (!bracket) return;
    vindral::SetWideEditMode(wide);
    // Letters keep their shape on the screen, and so change it in the frame.
    for (int index = 0; List().HasTitle(index); ++index) {
        BuildTitleOverlay(index);
        edit::DiscardTitleRender(*m_model, index);
    }
}

std::optional<int> CMltAvi::FindTitleAt(int frame) const { return List().FindTitleAt(frame); }

std::optional<int> CMltAvi::FindTitleOnRowAt(int frame, int row) const {
    return List().FindTitleOnRowAt(frame, row);
}

FrameRange CMltAvi::GetTitleRange(int title) const {
    return List().HasTitle(title) ? List().Titles()[title].range() : FrameRange{};
}

int CMltAvi::GetTitleRow(int title) const {
    return List().HasTitle(title) ? List().Titles()[title].row : kNone;
}

int CMltAvi::GetTitleIndexOfObject(const CTitleObj* object) const {
    const std::vector<Title>& titles = List().Titles();
    const auto found =
        std::ranges::find_if(titles, [&](const Title& title) { return title.object.get() == object; });
    return static_cast<int>(found - titles.begin());
}

bool CMltAvi::IsTitlePlaceFree(int title, int start) const {
    return edit::IsTitlePlaceFree(List(), title, start);
}

bool CMltAvi::IsTitleRangeFree(int title, FrameRange range) const {
    return edit::IsTitleRangeFree(List(), title, range);
}

}  // namespace vindral
