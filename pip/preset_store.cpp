#include "pip/preset_store.h"

#include <optional>

#include "platform/language.h"

namespace vindral {
namespace {

constexpr const char* kSlotSection = "SETTINGS";
constexpr const char* kReadOnlySection = "READONLY";

std::string NameInSlot(const Settings& profile, int slot) {
    return profile.GetString(kSlotSection, std::to_string(slot));
}

/// The empty name finds a free slot.
std::optional<int> FindSlot(const Settings& profile, const std::string& name) {
    for (int slot = 0; slot < kPresetSlots; ++slot) {
        if (NameInSlot(profile, slot) == name) return slot;
    }
    return std::nullopt;
}

std::error_code WritePreset(const std::string& name, bool readOnly,
                            const std::function<void(Settings&)>& writeSections) {
    if (!Settings::IsStorableName(name)) return std::make_error_code(std::errc::invalid_argument);
    std::optional<int> slot;
    const std::error_code error = PipProfile().Update([&](Settings& profile) {
        slot = FindSlot(profile, name);
        if (!slot) slot = FindSlot(profile, {});
        if (!slot) return;
        profile.SetString(kSlotSection, std::to_string(*slot), name);
        if (readOnly) {
            profile.SetInt(kReadOnlySection, name, 1);
        } else {
            profile.RemoveKey(kReadOnlySection, name);
        }
        writeSections(profile);
    });
    return error || slot ? error : std::make_error_code(std::errc::no_buffer_space);
}

}  // namespace

SettingsFile PipProfile() { return SettingsFile("VESK.ini", Settings::Names::Exact); }

std::string DefaultPresetName() { return Localized("Default Settings", "ﾃﾞﾌｫﾙﾄ設定"); }

std::vector<PresetEntry> ListPresets(const Settings& profile) {
    std::vector<PresetEntry> presets;
    for (int slot = 0; slot < kPresetSlots; ++slot) {
        const std::string name = NameInSlot(profile, slot);
        if (!name.empty()) presets.push_back({slot, name, profile.GetInt(kReadOnlySection, name, 0) != 0});
    }
    return presets;
}

bool PresetExists(const std::string& name) { return !name.empty() && FindSlot(*PipProfile().Read(), name); }

std::error_code SavePreset(const std::string& name, bool readOnly, const CPipModel& model,
                           const PresetItems& items) {
    return WritePreset(name, readOnly,
                       [&](Settings& profile) { SavePresetSections(profile, name, model, items); });
}

std::error_code ImportPreset(const PresetEntry& preset, const Settings& source) {
    return WritePreset(preset.name, preset.readOnly,
                       [&](Settings& profile) { ImportPresetSections(profile, preset.name, source); });
}

std::error_code DeletePreset(const std::string& name) {
    return PipProfile().Update([&](Settings& profile) {
        DeletePresetSections(profile, name);
        if (const auto slot = FindSlot(profile, name)) profile.RemoveKey(kSlotSection, std::to_string(*slot));
    });
}

}  // namespace vindral
