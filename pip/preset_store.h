#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "pip/preset_sections.h"
#include "platform/settings.h"

namespace vindral {

/// "VESK.ini": the presets, and the view settings of the dialog. Names that differ in case are different
/// names.
SettingsFile PipProfile();

/// The preset that every new effect starts from. Its name follows the language.
std::string DefaultPresetName();

struct PresetEntry {
    int slot = 0;
    std::string name;
    bool readOnly = false;  ///< It is not offered for deleting, but can still be saved over.
};

inline constexpr int kPresetSlots = 256;

/// The presets of a profile, in the order of their slots.
std::vector<PresetEntry> ListPresets(const Settings& profile);

/// Whether the library's profile has a preset of exactly this name.
bool PresetExists(const std::string& name);

// These change the library's profile all at once or not at all. A preset of the same name is replaced. They
// fail with `invalid_argument` for a name that the file can't hold, and with `no_buffer_space` when all slots
// are taken.

[[nodiscard]] std::error_code SavePreset(const std::string& name, bool readOnly, const CPipModel& model,
                                         const PresetItems& items);
[[nodiscard]] std::error_code ImportPreset(const PresetEntry& preset, const Settings& source);
[[nodiscard]] std::error_code DeletePreset(const std::string& name);

}  // namespace vindral
