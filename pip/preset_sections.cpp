#include "pip/preset_sections.h"

#include <algorithm>
#include <charconv>

#include "pip/model.h"
#include "platform/settings.h"

namespace vindral {
namespace {

constexpr const char* kBody = "-BODY";
constexpr const char* kEdge = "-EDGE";
constexpr const char* kShadow = "-SHADOW";
constexpr const char* kEffect = "-EFFECT";
constexpr const char* kSpeed = "-SPEED";

constexpr const char* kCount = "COUNT";
constexpr const char* kPointX = "X";
constexpr const char* kPointY = "Y";
constexpr const char* kPointKind = "CONNECT";
constexpr const char* kPointKeys[] = {kPointX, kPointY, kPointKind};

/// One value of a preset, and where it lives in the model.
struct PresetKey {
    const char* section;
    const char* key;
    PresetItem item;
    int (*get)(const CPipModel&);
    void (*set)(CPipModel&, int);
};

template <auto Member>
int KeyframeValue(const CPipModel& model) {
    return static_cast<int>((model.CurrentKeyframe().*Member).value);
}

template <PipEffectSetting PipSwitches::*Effect, auto Member>
int EffectValue(const CPipModel& model) {
    return static_cast<int>(model.GetSwitches().*Effect.*Member);
}

template <auto Setter>
void Through(CPipModel& model, int value) {
    (model.*Setter)(value);
}

int Height(const CPipModel& model) { return model.CurrentKeyframe().effectiveHeight(CurrentPipGeometry()); }

/// With a fixed aspect, setting the height that the inset already has would round its width down.
void LoadHeight(CPipModel& model, int height) {
    if (height == Height(model) && model.CurrentKeyframe().fixAspect) {
        model.SetWidth(model.CurrentKeyframe().rect.width());
    } else {
        model.SetHeight(height);
    }
}

using Item = PresetItem;
using Model = CPipModel;
constexpr auto kIn = &PipSwitches::in;
constexpr auto kOut = &PipSwitches::out;

/// In the order of loading: the aspect decides what width and height do.
constexpr PresetKey kKeys[] = {
    {kBody, "FIX-ASPECT", Item::FixAspect,
     [](const Model& model) { return model.CurrentKeyframe().fixAspect; }, Through<&Model::SetFixAspect>},
    {kBody, "LEFT", Item::Position, [](const Model& model) { return model.CurrentKeyframe().rect.left; },
     [](Model& model, int x) { model.SetLeft(x); }},
    {kBody, "TOP", Item::Position, [](const Model& model) { return model.CurrentKeyframe().rect.top; },
     [](Model& model, int y) { model.SetTop(y); }},
    {kBody, "WIDTH", Item::Size, [](const Model& model) { return model.CurrentKeyframe().rect.width(); },
     [](Model& model, int width) { model.SetWidth(width); }},
    {kBody, "HEIGHT", Item::Size, Height, LoadHeight},
    {kBody, "TRANSPARENT", Item::Transparent, KeyframeValue<&PipKeyframe::transparent>,
     Through<&Model::SetTransparent>},
    {kBody, "TRANSPARENT-RATIO", Item::TransparentRatio, KeyframeValue<&PipKeyframe::transparentRatio>,
     Through<&Model::SetTransparentRatio>},

    {kEdge, "ENABLE", Item::EdgeEnable, KeyframeValue<&PipKeyframe::edgeEnable>,
     Through<&Model::SetEdgeEnable>},
    {kEdge, "WIDTH", Item::EdgeWidth, KeyframeValue<&PipKeyframe::edgeWidth>, Through<&Model::SetEdgeWidth>},
    {kEdge, "COLOR", Item::EdgeColor, KeyframeValue<&PipKeyframe::edgeColor>, Through<&Model::SetEdgeColor>},

    {kShadow, "ENABLE", Item::ShadowEnable, KeyframeValue<&PipKeyframe::shadowEnable>,
     Through<&Model::SetShadowEnable>},
    {kShadow, "LEFT", Item::ShadowPosition,
     [](const Model& model) { return model.CurrentKeyframe().shadowOffset.value.x; },
     Through<&Model::SetShadowLeft>},
    {kShadow, "TOP", Item::ShadowPosition,
     [](const Model& model) { return model.CurrentKeyframe().shadowOffset.value.y; },
     Through<&Model::SetShadowTop>},
    {kShadow, "TRANSPARENT", Item::ShadowTransparent, KeyframeValue<&PipKeyframe::shadowTransparent>,
     Through<&Model::SetShadowTransparent>},
    {kShadow, "TRANSPARENT-RATIO", Item::ShadowRatio, KeyframeValue<&PipKeyframe::shadowRatio>,
     Through<&Model::SetShadowTransparentRatio>},
    {kShadow, "COLOR", Item::ShadowColor, KeyframeValue<&PipKeyframe::shadowColor>,
     Through<&Model::SetShadowColor>},

    {kEffect, "ENABLE", Item::EffectEnable, [](const Model& model) { return model.GetEffectEnable(); },
     Through<&Model::SetEffectEnable>},
    {kEffect, "ENABLE-IN", Item::InEnable, EffectValue<kIn, &PipEffectSetting::enable>,
     Through<&Model::SetInEnable>},
    {kEffect, "IN-DURATION", Item::InDuration, EffectValue<kIn, &PipEffectSetting::duration>,
     Through<&Model::SetInDuration>},
    {kEffect, "IN-EFFECT", Item::InEffect, EffectValue<kIn, &PipEffectSetting::effect>,
     Through<&Model::SetInEffect>},
    {kEffect, "ENABLE-OUT", Item::OutEnable, EffectValue<kOut, &PipEffectSetting::enable>,
     Through<&Model::SetOutEnable>},
    {kEffect, "OUT-DURATION", Item::OutDuration, EffectValue<kOut, &PipEffectSetting::duration>,
     Through<&Model::SetOutDuration>},
    {kEffect, "OUT-EFFECT", Item::OutEffect, EffectValue<kOut, &PipEffectSetting::effect>,
     Through<&Model::SetOutEffect>},
};

std::string PointKey(const char* prefix, int index) { return prefix + std::to_string(index); }

/// "COUNT" is believed only as far as the section has points, and as a curve could use them.
int SpeedPointCount(const Settings& settings, const std::string& section) {
    int held = 0;
    for (const std::string& key : settings.Keys(section)) {
        for (const std::string_view prefix : kPointKeys) {
            if (!key.starts_with(prefix)) continue;
            int index = -1;
            std::from_chars(key.data() + prefix.size(), key.data() + key.size(), index);
            if (index <= kSpeedRange) held = std::max(held, index + 1);
        }
    }
    return std::clamp(settings.GetInt(section, kCount, 0), 0, held);
}

void LoadSpeedCurve(const Settings& profile, const std::string& section, std::vector<PipSpeedPoint>& points) {
    const int count = SpeedPointCount(profile, section);
    if (count == 0) return;
    points.clear();
    for (int index = 0; index < count; ++index) {
        const auto read = [&](const char* prefix) {
            return profile.GetInt(section, PointKey(prefix, index), 0);
        };
        points.push_back({.position = {read(kPointX), read(kPointY)},
                          .selected = 1,
                          .kind = SegmentKind{read(kPointKind)}});
    }
}

void SaveSpeedCurve(Settings& profile, const std::string& section, const std::vector<PipSpeedPoint>& points) {
    int count = 0;
    for (const PipSpeedPoint& point : points) {
        profile.SetInt(section, PointKey(kPointX, count), point.position.x);
        profile.SetInt(section, PointKey(kPointY, count), point.position.y);
        profile.SetInt(section, PointKey(kPointKind, count), static_cast<int>(point.kind));
        ++count;
    }
    if (count > 0) profile.SetInt(section, kCount, count);
}

void CopyProfileInt(Settings& profile, const std::string& section, const std::string& key,
                    const Settings& source) {
    if (!source.GetString(section, key).empty()) profile.SetInt(section, key, source.GetInt(section, key, 0));
}

void ImportSpeedCurve(Settings& profile, const std::string& section, const Settings& source) {
    if (source.GetString(section, kCount).empty()) return;
    const int count = SpeedPointCount(source, section);
    for (int index = 0; index < count; ++index) {
        for (const char* prefix : kPointKeys)
            CopyProfileInt(profile, section, PointKey(prefix, index), source);
    }
    // A count of 0 would take away the curve that the profile has.
    if (count > 0) profile.SetInt(section, kCount, count);
}

}  // namespace

void LoadPresetSections(const Settings& profile, const std::string& name, CPipModel& model) {
    for (const PresetKey& key : kKeys)
        key.set(model, profile.GetInt(name + key.section, key.key, key.get(model)));
    LoadSpeedCurve(profile, name + kSpeed, model.GetSpeedPoints());
}

void SavePresetSections(Settings& profile, const std::string& name, const CPipModel& model,
                        const PresetItems& items) {
    for (const char* section : {kBody, kEdge, kShadow}) profile.RemoveSection(name + section);
    for (const PresetKey& key : kKeys) {
        if (items.contains(key.item)) {
            profile.SetInt(name + key.section, key.key, key.get(model));
        } else if (std::string_view(key.section) == kEffect) {
            profile.RemoveKey(name + key.section, key.key);
        }
    }
    if (items.contains(Item::SpeedCurve)) SaveSpeedCurve(profile, name + kSpeed, model.GetSpeedPoints());
}

void ImportPresetSections(Settings& profile, const std::string& name, const Settings& source) {
    for (const PresetKey& key : kKeys) CopyProfileInt(profile, name + key.section, key.key, source);
    ImportSpeedCurve(profile, name + kSpeed, source);
}

void DeletePresetSections(Settings& profile, const std::string& name) {
    for (const char* section : {kBody, kEdge, kShadow, kEffect, kSpeed})
        profile.RemoveSection(name + section);
}

}  // namespace vindral
