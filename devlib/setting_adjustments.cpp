#include "devlib/setting_adjustments.h"

#include <algorithm>

namespace vindral {
namespace {

enum class Access { ReadOnly, Unsigned, Signed };

struct SettingAdjustment {
    AdjustmentId id;
    DeviceSettings::Value DeviceSettings::*value;
    Access access;
};

constexpr SettingAdjustment kSettings[] = {
    {ADJ_VIDEO_STANDARD, &DeviceSettings::savedStandard, Access::Unsigned},
    {ADJ_DROP_FRAME, &DeviceSettings::dropFrame, Access::Unsigned},
    {ADJ_PAUSE_FIELD, &DeviceSettings::pauseField, Access::Unsigned},
    {ADJ_TRACK_PITCH, &DeviceSettings::trackPitch, Access::Unsigned},
    {ADJ_CODEC_RANGE, &DeviceSettings::codecRange, Access::Unsigned},
    {ADJ_SYNCREC_DELAY, &DeviceSettings::syncRecordDelay, Access::Signed},
    {ADJ_SYNCREC_FLYING, &DeviceSettings::syncRecordFlying, Access::Signed},
    {ADJ_SYNCREC_TIMING, &DeviceSettings::syncRecordTiming, Access::Signed},
    {ADJ_WIDE_SCREEN, &DeviceSettings::wideScreen, Access::Unsigned},
    {ADJ_SAVED_STANDARD, &DeviceSettings::savedStandard, Access::ReadOnly},
    {ADJ_CANON_AUDIO, &DeviceSettings::audioVariant, Access::ReadOnly},
    {ADJ_AUDIO_SAMPLE_ADJUST, &DeviceSettings::measureUnlockedAudio, Access::Unsigned},
    {ADJ_CAPTURE_32_TO_48, &DeviceSettings::capture32To48, Access::ReadOnly},
    {ADJ_OVERLAY_SIZE, &DeviceSettings::overlaySize, Access::Unsigned},
    {ADJ_FRAME_SKIP, &DeviceSettings::frameSkip, Access::Unsigned},
    {ADJ_OUTPUT_MODE, &DeviceSettings::slotsAreEncoded, Access::Unsigned},
    {ADJ_SYNC_VTR_MODE, &DeviceSettings::deckFollowsInput, Access::Unsigned},
    {ADJ_DV_OUT, &DeviceSettings::dvOut, Access::Unsigned},
};

struct Constant {
    int id;
    int value;
};

/// Capabilities, most of them without a name because no caller asks for them any more.
constexpr Constant kConstants[] = {{ADJ_HARDWARE_PREVIEW, 1},
                                   {ADJ_ENCODE_MODE, 1},
                                   {ADJ_SUBCODE_TIMECODE, 1},
                                   {ADJ_AVC_DECK, 1},
                                   {ADJ_DEVICE_READY, 1},
                                   {6, 1},
                                   {12, 2},
                                   {65, 1},
                                   {66, 1},
                                   {130, 1},
                                   {131, 32},
                                   {132, 1},
                                   {133, 1},
                                   {134, 1},
                                   {136, 192},
                                   {137, 1},
                                   {138, 1},
                                   {144, 7},
                                   {145, -7},
                                   {193, 1},
                                   {194, 1}};

/// Setting an id up to this one succeeds even where it has no effect.
constexpr int kLastLenientId = 15;

const SettingAdjustment* FindSetting(std::int16_t id) {
    const auto* found = std::ranges::find(kSettings, id, &SettingAdjustment::id);
    return found == std::end(kSettings) ? nullptr : found;
}

constexpr bool IsTrackPitch(int value) { return value % 64 == 0 && value <= 192; }

}  // namespace

int GetSettingAdjustment(const DeviceSettings& settings, std::int16_t id) {
    if (const SettingAdjustment* setting = FindSetting(id)) return settings.*setting->value;
    const auto* constant = std::ranges::find(kConstants, id, &Constant::id);
    return constant == std::end(kConstants) ? 0 : constant->value;
}

bool SetSettingAdjustment(DeviceSettings& settings, std::int16_t id, std::uint16_t value) {
    if (id == ADJ_OUTPUT_MODE) return settings.SetSlotsAreEncoded(value);
    if (id == ADJ_DV_OUT) return settings.SetDvOut(value);
    if (id == ADJ_TRACK_PITCH && !IsTrackPitch(value)) return true;

    const SettingAdjustment* setting = FindSetting(id);
    if (!setting) return id >= 0 && id <= kLastLenientId;
    if (setting->access == Access::ReadOnly) return false;
    settings.*setting->value = setting->access == Access::Signed ? static_cast<std::int16_t>(value) : value;
    if (id == ADJ_CODEC_RANGE) settings.SaveCodecRange();
    return true;
}

}  // namespace vindral
