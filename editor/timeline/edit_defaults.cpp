#include "editor/timeline/edit_defaults.h"

#include <algorithm>

#include "platform/settings.h"

namespace vindral {
namespace {

constexpr const char* kTransitionKey = "TransitionFrames";
constexpr const char* kStillKey = "StillFrames";
constexpr const char* kTitleKey = "TitleFrames";
constexpr const char* kCrossfadeKey = "Crossfade";
constexpr const char* kUndoKey = "UndoCount";

constexpr int kLongestDefault = 1'000'000;

}  // namespace

EditDefaults EditDefaults::read(Standard standard) {
    const auto profile = ApplicationProfile().Read();
    const auto count = [&](const char* key, int fallback) {
        return std::clamp(profile->GetInt(kConfigSection, key, fallback), 1, kLongestDefault);
    };
    const int second = FramesPerSecond(standard);
    return {.transitionFrames = count(kTransitionKey, second),
            .stillFrames = count(kStillKey, 5 * second),
            .titleFrames = count(kTitleKey, 5 * second),
            .crossfade = profile->GetInt(kConfigSection, kCrossfadeKey, 1) != 0,
            .undoSteps = count(kUndoKey, EditDefaults{}.undoSteps)};
}

void EditDefaults::write() const {
    // A profile that can't be written only costs the user these choices.
    (void)ApplicationProfile().Update([this](Settings& profile) {
        profile.SetInt(kConfigSection, kTransitionKey, transitionFrames);
        profile.SetInt(kConfigSection, kStillKey, stillFrames);
        profile.SetInt(kConfigSection, kTitleKey, titleFrames);
        profile.SetInt(kConfigSection, kCrossfadeKey, crossfade);
        profile.SetInt(kConfigSection, kUndoKey, undoSteps);
    });
}

}  // namespace vindral
