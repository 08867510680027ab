#include "narration/dialog_settings.h"

#include <array>
#include <charconv>

#include "platform/archive.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace vindral {
namespace {

constexpr const char* kSection = "Voice Over Dialog";
constexpr const char* kInOffsetKey = "IN Offset";
constexpr const char* kMonauralKey = "Monaural";
constexpr const char* kPlacementKey = "WindowPlacement";
constexpr const char* kShowKey = "WindowShow";

// The placement is stored in hex: its size, flags, a show command, two points, then the frame.
constexpr std::int32_t kPlacementBytes = 44;
constexpr std::size_t kFrameOffset = 28;

// The system's show commands that the dialog tells apart.
constexpr std::int32_t kShowMinimised = 2;
constexpr std::int32_t kShowMaximised = 3;
constexpr std::int32_t kMinimise = 6;
constexpr std::int32_t kShowMinimisedWithoutActivating = 7;
constexpr std::int32_t kShowWithoutActivating = 8;
constexpr std::int32_t kForceMinimise = 11;

SettingsFile Profile() { return SettingsFile("Murmel.ini"); }

}  // namespace

VoiceOverChoices LoadVoiceOverChoices() {
    return {std::clamp(Profile().GetInt(kSection, kInOffsetKey, 0), -kLargestInOffset, kLargestInOffset),
            Profile().GetInt(kSection, kMonauralKey, 0) != 0};
}

void SaveVoiceOverChoices(const VoiceOverChoices& choices) {
    Profile().SetInt(kSection, kInOffsetKey, choices.inOffset);
    Profile().SetInt(kSection, kMonauralKey, choices.monaural);
}

std::optional<Point> LoadVoiceOverPosition() {
    const std::string hex = Profile().GetString(kSection, kPlacementKey);
    std::array<std::uint8_t, kPlacementBytes> placement{};
    if (hex.size() != 2 * placement.size()) return std::nullopt;
    for (std::size_t i = 0; i < placement.size(); ++i)
        std::from_chars(&hex[2 * i], &hex[2 * i + 2], placement[i], 16);
    return Point{LoadLe<std::int32_t>(&placement[kFrameOffset]),
                 LoadLe<std::int32_t>(&placement[kFrameOffset + 4])};
}

void SaveVoiceOverPlacement(const Rect& frame, bool maximised) {
    const std::int32_t show = maximised ? kShowMaximised : kShowWithoutActivating;
    Archive placement = Archive::Storing();
    for (const std::int32_t word :
         {kPlacementBytes, 0, show, 0, 0, 0, 0, frame.left, frame.top, frame.right, frame.bottom}) {
        placement.Write<std::int32_t>(word);
    }
    std::string hex;
    for (const std::uint8_t byte : placement.Stored()) hex += Format("%02X", byte);
    Profile().SetString(kSection, kPlacementKey, hex);
}

VoiceOverShow LoadVoiceOverShow() {
    switch (Profile().GetInt(kSection, kShowKey, 0)) {
    case kShowMaximised: return VoiceOverShow::Maximised;
    case kShowMinimised:
    case kMinimise:
    case kShowMinimisedWithoutActivating:
    case kForceMinimise: return VoiceOverShow::Minimised;
    default: return VoiceOverShow::Normal;
    }
}

}  // namespace vindral
