#include "editor/effects/effect_param.h"
#include "editor/engine/project/old_effect_names.h"
#include "editor/engine/project/sections.h"
#include "editor/engine/project/stored_fields.h"

namespace vindral::project {
namespace {

constexpr std::size_t kLeastRecordBytes = 40;

/// A transition's place as it is stored, not yet believed.
struct StoredPlace {
    std::int64_t firstClip;
    std::int64_t offset;
    std::int64_t bClip;
};

/// The material frames that both sides of a transition take, which no other may.
FrameRange MaterialOf(const EditList& list, const Transition& transition) {
    return {list.MaterialStart(transition.bClip) - transition.duration, 2 * transition.duration};
}

/// Sets the cut and the duration; false when the transition does not fit there.
bool Place(Transition& transition, const StoredPlace& place, const EditList& list) {
    const int clipCount = list.ClipCount(ROW_MAIN_AV);
    if (place.firstClip < 0 || place.firstClip >= place.bClip || place.bClip >= clipCount) return false;
    const int firstClip = static_cast<int>(place.firstClip);
    if (place.offset >= list.At(MainAvClip(firstClip)).length) return false;

    transition.bClip = static_cast<int>(place.bClip);
    transition.duration =
        list.MaterialStart(transition.bClip) - list.MaterialStart(firstClip) - static_cast<int>(place.offset);
    const int last = static_cast<int>(list.Transitions().size()) - 1;
    const int freeFrom = list.HasTransition(last) ? MaterialOf(list, list.Transitions()[last]).end() : 0;
    return FrameRange::between(freeFrom, list.MaterialStart(clipCount))
        .contains(MaterialOf(list, transition));
}

}  // namespace

void StoreTransitions(Archive& archive, const EditList& list) {
    archive.Write<std::uint32_t>(list.Transitions().size());
    for (const Transition& transition : list.Transitions()) {
        archive.Write<std::uint32_t>(transition.firstClip);
        archive.Write<std::uint32_t>(transition.offset);
        archive.Write<std::uint32_t>(transition.bClip);
        archive.Write<std::uint16_t>(transition.shownSide == TransitionSide::A);
        if (transition.effect) {
            transition.effect->SerializeVersioned(archive, kVersion);
        } else {
            CEffectParam().SerializeVersioned(archive, kVersion);
        }
        archive.WriteString(transition.render.name.native());
    }
}

void LoadTransitions(Archive& archive, EditList& list, CEffectEngineDriver& effects, Standard standard,
                     int version, int clipBase) {
    for (std::size_t left = archive.ReadCount(kLeastRecordBytes); left > 0; --left) {
        const StoredPlace place{.firstClip = std::int64_t{archive.Read<std::uint32_t>()} + clipBase,
                                .offset = archive.Read<std::uint32_t>(),
                                .bClip = std::int64_t{archive.Read<std::uint32_t>()} + clipBase};
        Transition transition;
        transition.shownSide = archive.Read<std::uint16_t>() != 0 ? TransitionSide::A : TransitionSide::B;
        transition.effect = std::make_shared<CEffectParam>();
        transition.effect->SerializeVersioned(archive, version);
        if (version < kVersionWithPresentEffectNames) UpdateOldEffect(*transition.effect, effects);
        transition.render = ReadRenderName(archive, standard);

        if (Place(transition, place, list)) list.Transitions().push_back(std::move(transition));
    }
    list.Relayout();
}

}  // namespace vindral::project
