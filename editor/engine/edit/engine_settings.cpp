#include "editor/engine/edit/engine_settings.h"

#include <algorithm>

#include "platform/settings.h"

namespace vindral {

EngineSettings EngineSettings::read(Standard standard) {
    constexpr int kLeastMargin = 4;
    const auto file = SharedSettings().Read();
    const auto own = [&](const char* key, int fallback) { return file->GetInt("Vindral", key, fallback); };
    const bool pal = IsPal(standard);
    return {
        .standard = standard,
        .m_nOverScanX = std::clamp(own("OverScanX", 672), 0, kFrameWidth - kLeastMargin),
        .m_nOverScanY = std::clamp(own("OverScanY", pal ? 538 : 452), 0, Lines(standard) - kLeastMargin),
        .timecodePosition = {own("TimecodeX", pal ? 198 : 150), own("TimecodeY", pal ? 454 : 390)},
        .showOrgTC = own("ShowOrgTC", 0) != 0,
        .noResync = own("NoResync", 0) != 0,
        .m_bRealtimeTitle = file->GetInt("Reelhaven", "RealtimeTitle", 0) != 0,
        .taikan = file->GetInt("Reelhaven", "Taikan", 0) != 0,
    };
}

}  // namespace vindral
