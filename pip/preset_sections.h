#pragma once

#include <set>
#include <string>

// A preset is five sections of a settings file, one for each page of the dialog: its name followed by
// "-BODY", "-EDGE", "-SHADOW", "-EFFECT" or "-SPEED". Every key is optional.

namespace vindral {

class CPipModel;
class Settings;

/// What the user can choose to put into a preset.
enum class PresetItem {
    Position,
    Size,
    FixAspect,
    Transparent,
    TransparentRatio,
    EdgeEnable,
    EdgeWidth,
    EdgeColor,
    ShadowEnable,
    ShadowPosition,
    ShadowColor,
    ShadowTransparent,
    ShadowRatio,
    EffectEnable,
    InEnable,
    InDuration,
    InEffect,
    OutEnable,
    OutDuration,
    OutEffect,
    SpeedCurve,
};
using PresetItems = std::set<PresetItem>;

/// Passes every value through its setter; one that is missing keeps what the model has.
void LoadPresetSections(const Settings& profile, const std::string& name, CPipModel& model);

/// Writes `items` of the current keyframe and of the clip. The body, edge and shadow sections hold only what
/// is chosen; an effect value not chosen is removed, and a speed curve not chosen stays as it was stored.
void SavePresetSections(Settings& profile, const std::string& name, const CPipModel& model,
                        const PresetItems& items);

/// Copies the values that `source` has for the preset, and keeps the others.
void ImportPresetSections(Settings& profile, const std::string& name, const Settings& source);

void DeletePresetSections(Settings& profile, const std::string& name);

}  // namespace vindral
