#include "editor/effects/default_transition.h"

#include "platform/archive.h"
#include "platform/file.h"
#include "platform/places.h"
#include "plugins/basic/effect_names.h"

namespace vindral {
namespace {

std::filesystem::path DefaultTransitionFile() { return ConfigFolder() / "RtTrDef.dat"; }

Rect EffectRect(const TransitionFormat& format) {
    return Rect::at(
        {(kFrameWidth - format.visible.width) / 2, (Lines(format.standard) - format.visible.height) / 2},
        format.visible);
}

std::optional<CEffectParam> ReadDefaultTransition() {
    Bytes stored;
    if (ReadWholeFile(DefaultTransitionFile(), stored)) return std::nullopt;
    try {
        Archive archive = Archive::Loading(stored);
        CEffectParam transition;
        transition.SerializeVersioned(archive, CEffectParam::kVersionWithWipe);
        return transition;
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string DissolveEffectName() { return std::string(basic::kDissolveName.listed()); }

CEffectParam MakeDissolve(const CEffectEngineDriver& driver, const TransitionFormat& format) {
    const Rect rect = EffectRect(format);
    CEffectParam dissolve;
    dissolve.Init(DissolveEffectName(), IsPal(format.standard), format.duration, kFrameWidth,
                  Lines(format.standard), rect.left, rect.top, rect.width(), rect.height());
    dissolve.SetParamBlock(driver.GetParam(dissolve.name()));
    return dissolve;
}

CEffectParam LoadDefaultTransition(const CEffectEngineDriver& driver, const TransitionFormat& format) {
    std::optional<CEffectParam> stored = ReadDefaultTransition();
    if (!stored) return MakeDissolve(driver, format);
    const Rect rect = EffectRect(format);
    stored->SetRect(rect.left, rect.top, rect.width(), rect.height());
    stored->context().duration = format.duration;  // The file holds none.
    return *stored;
}

std::error_code SaveDefaultTransition(CEffectParam transition) {
    Archive archive = Archive::Storing();
    transition.SerializeVersioned(archive, CEffectParam::kVersionWithWipe);
    return ReplaceFile(DefaultTransitionFile(), archive.Stored());
}

}  // namespace vindral
