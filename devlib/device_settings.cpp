#include "devlib/device_settings.h"

#include <algorithm>
#include <span>

#include "platform/settings.h"
#include "platform/text.h"

namespace vindral {
namespace {

constexpr const char* kSection = "Prelvox";
constexpr const char* kCodecSection = "Harnwell\\codec";
constexpr const char* kCodecRangeKey = "CodecRange";
constexpr const char* kStandardKey = "VideoStandard";
constexpr const char* kCaptureMemorySection = "HalvoKrnl\\Parameters";
constexpr const char* kOutputMemorySection = "HalvoRTUK\\Parameters";

constexpr int kFewestSlots = 32;
constexpr int kMostSlots = 256;

/// A value that the file holds in hertz or bits, and memory as a code.
struct Coded {
    int stored;
    int code;
};
constexpr Coded kRateCodes[] = {{48000, 0}, {44100, 1}, {32000, 2}};
constexpr Coded kBitsCodes[] = {{16, 0}, {12, 4}};

struct Key {
    const char* name;
    DeviceSettings::Value DeviceSettings::*value;
    std::span<const Coded> codes = {};
    bool (DeviceSettings::*checkedSetter)(int) = nullptr;
};

/// In the order in which they are written.
constexpr Key kKeys[] = {
    {kStandardKey, &DeviceSettings::savedStandard},
    {"DropFrame", &DeviceSettings::dropFrame},
    {"PauseField", &DeviceSettings::pauseField},
    {"TrackPitch", &DeviceSettings::trackPitch},
    {"16x9", &DeviceSettings::wideScreen},
    {"CanonAudio1", &DeviceSettings::audioVariant},
    {"DVAudioSampleAdj", &DeviceSettings::measureUnlockedAudio},
    {"Cap32To48", &DeviceSettings::capture32To48},
    {"SamplePerSec", &DeviceSettings::samplingRate, kRateCodes},
    {"BitsPerSample", &DeviceSettings::samplingBits, kBitsCodes},
    {"SyncRec.Delay", &DeviceSettings::syncRecordDelay},
    {"SyncRec.Flying", &DeviceSettings::syncRecordFlying},
    {"SyncRec.RecTiming", &DeviceSettings::syncRecordTiming},
    {"SyncRec.TransWait", &DeviceSettings::syncRecordTransferWait},
    {"OverlaySize", &DeviceSettings::overlaySize},
    {"FrameSkip", &DeviceSettings::frameSkip},
    {"SyncVTRMode", &DeviceSettings::deckFollowsInput},
    {"EnableDVout", &DeviceSettings::dvOut, {}, &DeviceSettings::SetDvOut},
    {"OutputModeEx", &DeviceSettings::slotsAreEncoded, {}, &DeviceSettings::SetSlotsAreEncoded},
};

/// False when the key does not take that value.
bool Take(DeviceSettings& settings, const Key& key, int stored) {
    if (key.checkedSetter) return (settings.*key.checkedSetter)(stored);
    if (!key.codes.empty()) {
        const auto coded = std::ranges::find(key.codes, stored, &Coded::stored);
        if (coded == key.codes.end()) return false;
        stored = coded->code;
    }
    settings.*key.value = stored;
    return true;
}

void Store(Settings& file, const Key& key, int value) {
    if (key.codes.empty()) {
        file.SetString(kSection, key.name, Format("0x%04X", static_cast<unsigned>(value)));
    } else if (const auto coded = std::ranges::find(key.codes, value, &Coded::code);
               coded != key.codes.end()) {
        file.SetInt(kSection, key.name, coded->stored);
    }
}

void StoreCodecRange(Settings& file, int value) { file.SetInt(kCodecSection, kCodecRangeKey, value != 0); }

std::map<std::string, int> ValuesByKey(const DeviceSettings& settings) {
    std::map<std::string, int> values{{kCodecRangeKey, settings.codecRange}};
    for (const Key& key : kKeys) values[key.name] = settings.*key.value;
    return values;
}

}  // namespace

bool DeviceSettings::Load() {
    const auto file = SharedSettings().Read();
    const DeviceSettings defaults;
    codecRange = file->GetInt(kCodecSection, kCodecRangeKey, defaults.codecRange);
    bool lastWasTaken = false;
    for (const Key& key : kKeys)
        lastWasTaken = Take(*this, key, file->GetInt(kSection, key.name, defaults.*key.value));
    m_unchanged = ValuesByKey(*this);
    return lastWasTaken;
}

bool DeviceSettings::Save() {
    const std::map<std::string, int> values = ValuesByKey(*this);
    const std::error_code error = SharedSettings().Update([&](Settings& file) {
        const auto isDue = [&](const char* section, const char* key) {
            return !file.Find(section, key) || !m_unchanged.contains(key) ||
                   m_unchanged.at(key) != values.at(key);
        };
        for (const Key& key : kKeys) {
            if (isDue(kSection, key.name)) Store(file, key, values.at(key.name));
        }
        if (isDue(kCodecSection, kCodecRangeKey)) StoreCodecRange(file, values.at(kCodecRangeKey));

        const int reservedBytes = file.GetInt(kSection, kStandardKey, 0) != 0 ? 0x500000 : 0x400000;
        file.SetInt(kCaptureMemorySection, "Allocate", reservedBytes);
        file.SetInt(kOutputMemorySection, "Allocate", reservedBytes);
    });
    if (!error) m_unchanged = values;
    return !error;
}

void DeviceSettings::SaveCodecRange() const {
    // The value is in effect all the same, and the unload tries again.
    std::ignore = SharedSettings().Update([this](Settings& file) { StoreCodecRange(file, codecRange); });
}

bool DeviceSettings::SetDvOut(int value) {
    if (value != kDvOutOff && value != kDvOutOn) return false;
    dvOut = value;
    return true;
}

bool DeviceSettings::SetSlotsAreEncoded(int value) {
    if (value != 0 && value != 1) return false;
    slotsAreEncoded = value;
    return true;
}

int ReadSlotCount() {
    return std::clamp(SharedSettings().GetInt(kOutputMemorySection, "AllocDMA", 0), kFewestSlots, kMostSlots);
}

}  // namespace vindral
