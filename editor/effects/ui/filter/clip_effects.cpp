#include "editor/effects/ui/filter/clip_effects.h"

#include "platform/archive.h"
#include "platform/file.h"

namespace vindral {
namespace {

constexpr std::uint32_t kMagic = 0x00464446;  // "FDF"
constexpr std::int32_t kVersion = 624;

/// False when the stream is no filter list of a version that can be read.
bool SerializeFilterData(Archive& archive, ClipEffects& effects, const CFilterEngineDriver& driver) {
    std::uint32_t magic = kMagic;
    std::int32_t version = kVersion;
    archive.Transfer(magic);
    archive.Transfer(version);
    if (magic != kMagic || version < kVersion) return false;

    archive.IsStoring() ? effects.fx.Store(archive) : effects.fx.Load(archive);
    effects.filters.SerializeFilters(archive, driver);
    return true;
}

}  // namespace

ClipEffects ClipEffects::of(const Clip& clip) {
    ClipEffects effects{clip.fx, {}};
    effects.filters.Copy(clip.videoFilters);
    return effects;
}

void ClipEffects::applyTo(Clip& clip) const {
    clip.fx.Copy(fx);
    clip.videoFilters.Copy(filters);
}

std::error_code SaveFilterList(const std::filesystem::path& file, ClipEffects effects,
                               const CFilterEngineDriver& driver) {
    Archive archive = Archive::Storing();
    SerializeFilterData(archive, effects, driver);
    return ReplaceFile(file, archive.Stored());
}

std::optional<ClipEffects> LoadFilterList(const std::filesystem::path& file,
                                          const CFilterEngineDriver& driver) {
    Bytes stored;
    if (ReadWholeFile(file, stored)) return std::nullopt;
    try {
        Archive archive = Archive::Loading(stored);
        ClipEffects effects;
        if (!SerializeFilterData(archive, effects, driver)) return std::nullopt;
        // On a clip it would show nothing now, and halve the speed when the project is next opened.
        effects.fx.legacySlowMotion = false;
        return effects;
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
}

}  // namespace vindral
