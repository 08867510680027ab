#include "editor/engine/edit/links.h"

#include <algorithm>
#include <utility>

#include "editor/engine/edit/placed_clip_edits.h"

namespace vindral::edit {
namespace {

/// Points the links that come back to `clip` at `target`.
void RedirectBackLinks(EditList& list, ClipRef clip, ClipRef target) {
    for (const ClipRef link : GetClipLinks(list, clip)) {
        Clip* partner = list.FindClip(link);
        if (!partner) continue;
        const auto back = std::ranges::find(partner->attr.links, clip.row, &ClipRef::row);
        if (back != partner->attr.links.end()) *back = target;
    }
}

/// The Ex Audio clips that the clip names: both links of a video clip, the second of a sound.
std::vector<ClipRef> LinkedAudio(const EditList& list, ClipRef clip) {
    std::vector<ClipRef> sounds;
    for (const ClipRef link : GetClipLinks(list, clip)) {
        if (link.isExAudio() && list.FindClip(link)) sounds.push_back(link);
    }
    return sounds;
}

}  // namespace

std::array<ClipRef, 2> GetClipLinks(const EditList& list, ClipRef clip) {
    const Clip* found = list.FindClip(clip);
    return found ? found->attr.links : std::array<ClipRef, 2>{};
}

bool HasAudioLink(const EditList& list, ClipRef clip) {
    return std::ranges::any_of(GetClipLinks(list, clip), &ClipRef::isExAudio);
}

bool IsLinkMutual(const EditList& list, ClipRef clip, int link) {
    const auto links = GetClipLinks(list, clip);
    const ClipRef partner = links.at(link);
    const auto back = GetClipLinks(list, partner);
    if (partner.row == clip.row || links[0].row == links[1].row) return false;
    if (clip.isVideo()) return partner.isExAudio() && back[0] == clip;
    if (link == 0) return partner.isVideo() && std::ranges::count(back, clip) == 1;
    return partner.isExAudio() && back[1] == clip;
}

bool LinkAudio(EditList& list, ClipRef video, ClipRef audio, ClipRef secondAudio) {
    const auto isSound = [&](ClipRef ref) { return ref.isExAudio() && list.FindClip(ref); };
    if (!video.isVideo() || !list.FindClip(video) || !isSound(audio)) return false;
    if (secondAudio.isSet() && (!isSound(secondAudio) || secondAudio.row == audio.row)) return false;

    for (const ClipRef clip : {video, audio, secondAudio}) UnlinkClip(list, clip);
    list.At(video).attr.links = {audio, secondAudio};
    list.At(audio).attr.links = {video, secondAudio};
    if (secondAudio.isSet()) list.At(secondAudio).attr.links = {video, audio};
    return true;
}

void UnlinkClip(EditList& list, ClipRef clip) {
    if (!list.FindClip(clip)) return;
    RedirectBackLinks(list, clip, {});
    list.At(clip).attr.links = {};
}

void DropLinkedClips(EditModel& model, ClipRef clip) {
    EditList& list = model.list;
    const std::vector<ClipRef> sounds = LinkedAudio(list, clip);
    const ClipRef video = clip.isVideo() ? clip : GetClipLinks(list, clip)[0];
    UnlinkClip(list, clip);
    if (model.modes.m_bDeleteLinkedAudio) {
        for (const ClipRef sound : sounds) DeletePlacedClip(model, sound);
    } else {
        UnlinkClip(list, video);
    }
}

void MoveClipLinks(EditList& list, ClipRef from, ClipRef to) {
    if (from == to || !list.FindClip(from) || !list.FindClip(to)) return;
    RedirectBackLinks(list, from, to);
    list.At(to).attr.links = std::exchange(list.At(from).attr.links, {});
}

void FixLinksFromCol(EditList& list, int row, int firstCol) {
    for (int col = std::max(firstCol, 0); col < list.ClipCount(row); ++col) {
        RedirectBackLinks(list, {row, col}, {row, col});
    }
}

void ApplyEditToLinkedAudio(EditModel& model, ClipRef clip, const ClipDeltas& deltas, bool resort) {
    if (clip.isVideo() && !model.modes.m_bDeleteLinkedAudio) return;
    for (const ClipRef ref : LinkedAudio(model.list, clip)) {
        const Clip& sound = model.list.At(ref);
        const int out = sound.out() + deltas.out;
        if (out >= 0) TrimPlacedClip(model, ref, sound.in + deltas.in, out, sound.start + deltas.start);
        if (resort) ResortClip(model, ref);
    }
    if (clip.isMainAv()) CacheClipLinks(model, clip);
}

void FitLinkedAudioBetweenNeighbours(EditModel& model, ClipRef clip) {
    for (const ClipRef sound : LinkedAudio(model.list, clip)) FitBetweenNeighbours(model, sound);
}

void CacheClipLinks(EditModel& model, ClipRef clip) { model.movedPartners = GetClipLinks(model.list, clip); }

void ResetLinkedClipCache(EditModel& model) { model.movedPartners = {}; }

bool HasMovedAlready(const EditModel& model, ClipRef sound) {
    return sound == model.movedPartners[0] || sound == model.movedPartners[1];
}

}  // namespace vindral::edit
