#include "editor/shell/settings/preferences.h"

#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/media/shared_state.h"
#include "editor/engine/media/temp_files.h"
#include "editor/engine/mlt_avi.h"
#include "platform/settings.h"

namespace vindral {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHoldTotalFramesKey = "HoldTotalFrames";
constexpr const char* kHoldTypeKey = "HoldType";
constexpr const char* kRippleTypeKey = "RippleType";
constexpr const char* kBeginTimecodeKey = "BgnTimecode";
constexpr const char* kFullSizeOverlayKey = "FullsizeOverlay";
constexpr const char* kTempSection = "TempFolders";

/// A project's audio rate, and the codes for rate and bits under which the device keeps it.
struct Sampling {
    int audioRate;
    int rateCode;
    int bitsCode;
};
constexpr Sampling kSamplings[] = {
    {48000, 0, 0},
    {44100, 1, 0},
    {ProjectAudioRate::k32kHz16Bit, 2, 0},
    {ProjectAudioRate::k32kHz12Bit, 2, 4},
};

int DeviceAudioRate() {
    for (const Sampling& sampling : kSamplings) {
        if (sampling.rateCode == ZekGetSamplingRate() && sampling.bitsCode == ZekGetSamplingBits()) {
            return sampling.audioRate;
        }
    }
    return kSamplings[0].audioRate;
}

void SetDeviceAudioRate(int audioRate) {
    const auto* sampling = std::ranges::find(kSamplings, audioRate, &Sampling::audioRate);
    if (sampling == std::end(kSamplings)) return;
    ZekSetSamplingRate(sampling->rateCode);
    ZekSetSamplingBits(sampling->bitsCode);
}

std::vector<fs::path> ReadTempPlaces(const Settings& profile) {
    std::vector<fs::path> places;
    for (const std::string& key : profile.Keys(kTempSection)) {
        if (fs::path place = profile.GetString(kTempSection, key); place.is_absolute())
            places.push_back(place);
    }
    return places;
}

void WriteTempPlaces(Settings& profile, const std::vector<fs::path>& places) {
    profile.RemoveSection(kTempSection);
    int number = 0;
    for (const fs::path& place : places)
        profile.SetString(kTempSection, "Folder" + std::to_string(++number), place);
}

}  // namespace

Preferences Preferences::read() {
    const auto profile = ApplicationProfile().Read();
    const auto number = [&](const char* key, int fallback, int most) {
        return std::clamp(profile->GetInt(kConfigSection, key, fallback), 0, most);
    };
    return {
        .edit = EditDefaults::read(DeviceStandard()),
        .holdTotalFrames = number(kHoldTotalFramesKey, 0, 1) != 0,
        .holdType = static_cast<HoldType>(number(kHoldTypeKey, 0, static_cast<int>(HoldType::Both))),
        .rippleType =
            static_cast<RippleType>(number(kRippleTypeKey, 0, static_cast<int>(RippleType::EndingAfter))),
        .beginTimecode = number(kBeginTimecodeKey, 0, kMaxTimelineFrames),
        .standard = StandardFor(ZekGetAdjustment(ADJ_SAVED_STANDARD) != 0),
        .fullSizeOverlay = number(kFullSizeOverlayKey, 1, 1) != 0,
        .dropFrame = ZekGetAdjustment(ADJ_DROP_FRAME) != 0,
        .wide = ZekGetAdjustment(ADJ_WIDE_SCREEN) != 0,
        .audioRate = DeviceAudioRate(),
        .pauseField = ZekGetAdjustment(ADJ_PAUSE_FIELD),
        .syncDelay = ZekGetAdjustment(ADJ_SYNCREC_DELAY),
        .syncFlying = ZekGetAdjustment(ADJ_SYNCREC_FLYING),
        .syncTiming = ZekGetAdjustment(ADJ_SYNCREC_TIMING),
        .tempPlaces = ReadTempPlaces(*profile),
    };
}

bool Preferences::write() const {
    ZekSetAdjustment(ADJ_VIDEO_STANDARD, IsPal(standard));
    ZekSetAdjustment(ADJ_DROP_FRAME, dropFrame);
    ZekSetAdjustment(ADJ_WIDE_SCREEN, wide);
    ZekSetAdjustment(ADJ_PAUSE_FIELD, pauseField);
    ZekSetAdjustment(ADJ_SYNCREC_DELAY, syncDelay);
    ZekSetAdjustment(ADJ_SYNCREC_FLYING, syncFlying);
    ZekSetAdjustment(ADJ_SYNCREC_TIMING, syncTiming);
    SetDeviceAudioRate(audioRate);

    edit.write();
    const std::error_code error = ApplicationProfile().Update([this](Settings& profile) {
        profile.SetInt(kConfigSection, kHoldTotalFramesKey, holdTotalFrames);
        profile.SetInt(kConfigSection, kHoldTypeKey, static_cast<int>(holdType));
        profile.SetInt(kConfigSection, kRippleTypeKey, static_cast<int>(rippleType));
        profile.SetInt(kConfigSection, kBeginTimecodeKey, beginTimecode);
        profile.SetInt(kConfigSection, kFullSizeOverlayKey, fullSizeOverlay);
        WriteTempPlaces(profile, tempPlaces);
    });
    return ZekSaveConfiguration() && !error;
}

void Preferences::applyTo(CMltAvi& engine) const {
    EditModes& modes = engine.Modes();
    modes.m_bHoldTotalFrames = holdTotalFrames;
    modes.m_nHoldType = holdType;
    modes.m_nRippleType = rippleType;
    modes.m_nBeginTimecode = beginTimecode;
    engine.SetProjectAudioRate(audioRate);
    engine.SetWideEditMode(wide);

    std::vector<fs::path> folders;
    for (const fs::path& place : tempPlaces) folders.push_back(place / kTempFolderName);
    SetTempFolders(std::move(folders));
}

}  // namespace vindral
