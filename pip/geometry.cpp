#include "pip/geometry.h"

#include <atomic>

#include "pip/vesk.h"
#include "platform/settings.h"

namespace vindral {
namespace {

constexpr int kDefaultSafeWidth = 672;
constexpr int DefaultSafeHeight(Standard standard) { return IsPal(standard) ? 538 : 452; }

/// What the settings ask for; 0 stands for the default. Small enough to be published as one word.
struct alignas(4) Overscan {
    std::int16_t width = 0;
    std::int16_t height = 0;
};

Overscan ReadOverscan() {
    const auto read = [settings = SharedSettings().Read()](const char* key, int limit) {
        return static_cast<std::int16_t>(std::clamp(settings->GetInt("VESK", key, 0), 0, limit));
    };
    return {read("OverScanX", kFrameWidth), read("OverScanY", kMaxLines)};
}

std::atomic<Overscan>& ConfiguredOverscan() {
    static std::atomic<Overscan> overscan{ReadOverscan()};
    return overscan;
}

// 525 lines until the program that loads the library reads the saved standard into it.
std::atomic<Standard> libraryStandard{Standard::Ntsc};

PipGeometry GeometryOf(Standard standard) {
    const Overscan overscan = ConfiguredOverscan();
    return {standard,
            {overscan.width > 0 ? overscan.width : kDefaultSafeWidth,
             overscan.height > 0 ? std::min<int>(overscan.height, Lines(standard))
                                 : DefaultSafeHeight(standard)}};
}

}  // namespace

PipGeometry CurrentPipGeometry() { return GeometryOf(libraryStandard); }

PipGeometry SetPipStandard(Standard standard) {
    libraryStandard = standard;
    return GeometryOf(standard);
}

void ReloadPipSafeSize() { ConfiguredOverscan() = ReadOverscan(); }

void VESK_InitInstance() {
    libraryStandard = StandardFor(SharedSettings().GetInt("Prelvox", "VideoStandard", 0) != 0);
}

}  // namespace vindral
