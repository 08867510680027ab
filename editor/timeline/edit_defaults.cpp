#include "editor/timeline/edit_defaults.h"

#include <algorithm>

#include "platform/settings.h"

namespace vindral {
namespace {

constexpr const char* kTransitionSection = "EditInit";
constexpr const char* kTransitionKey = "TransitionDuration";
/// Where earlier versions kept the transition length, in `kConfigSection`.
constexpr const char* kOldTransitionKey = "TransitionFrames";
constexpr const char* kStillKey = "StillFrames";
constexpr const char* kTitleKey = "TitleFrames";
constexpr const char* kCrossfadeKey = "Crossfade";
constexpr const char* kUndoKey = "UndoCount";

constexpr int kLongestDefault = 1'000'000;

/// Moves a transition length stored by an earlier version to its place, once.
void AdoptOldTransitionLength() {
    const SettingsFile file = ApplicationProfile();
    if (!file.Read()->Find(kConfigSection, kOldTransitionKey)) return;
    // Unwritten, the old key goes on being read in its place.
    (void)file.Update([](Settings& profile) {
        if (!profile.Find(kTransitionSection, kTransitionKey)) {
            profile.SetInt(kTransitionSection, kTransitionKey,
                           profile.GetInt(kConfigSection, kOldTransitionKey, 0));
        }
        profile.RemoveKey(kConfigSection, kOldTransitionKey);
    });
}

}  // namespace

EditDefaults EditDefaults::read(Standard standard) {
    AdoptOldTransitionLength();
    const auto profile = ApplicationProfile().Read();
    const auto count = [&](const char* key, int fallback) {
        return std::clamp(profile->GetInt(kConfigSection, key, fallback), 1, kLongestDefault);
    };
    const int second = FramesPerSecond(standard);
    const int oldTransitionFrames = profile->GetInt(kConfigSection, kOldTransitionKey, second);
    const int transitionFrames = profile->GetInt(kTransitionSection, kTransitionKey, oldTransitionFrames);
    return {.transitionFrames = std::clamp(transitionFrames, 1, kLongestDefault),
            .stillFrames = count(kStillKey, 5 * second),
            .titleFrames = count(kTitleKey, 5 * second),
            .crossfade = profile->GetInt(kConfigSection, kCrossfadeKey, 1) != 0,
            .undoSteps = count(kUndoKey, EditDefaults{}.undoSteps)};
}

void EditDefaults::write() const {
    // A profile that can't be written only costs the user these choices.
    (void)ApplicationProfile().Update([this](Settings& profile) {
        profile.SetInt(kTransitionSection, kTransitionKey, transitionFrames);
        profile.RemoveKey(kConfigSection, kOldTransitionKey);
        profile.SetInt(kConfigSection, kStillKey, stillFrames);
        profile.SetInt(kConfigSection, kTitleKey, titleFrames);
        profile.SetInt(kConfigSection, kCrossfadeKey, crossfade);
        profile.SetInt(kConfigSection, kUndoKey, undoSteps);
    });
}

}  // namespace vindral
