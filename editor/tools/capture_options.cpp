#include "editor/tools/capture_options.h"

#include "editor/engine/media/avi_thread.h"
#include "platform/settings.h"

namespace vindral {

CaptureOptions CaptureOptions::read() {
    const auto profile = ApplicationProfile().Read();
    const auto isOn = [&](const char* key) { return profile->GetInt(kConfigSection, key, 0) != 0; };
    return {.companionWav = isOn(kCompanionWavKey),
            .reference = isOn(kReferenceKey),
            .videoOnly = isOn(kVideoOnlyKey)};
}

void CaptureOptions::applyTo(CAVIThread& engine) const {
    engine.SetWriteWav(companionWav);
    engine.SetReferenceCapture(reference);
    engine.SetVideoOnly(videoOnly);
}

}  // namespace vindral
