// The video filter "Monochrome": takes some or all of the colour out of the picture.

#include <algorithm>
#include <cstddef>

#include "platform/attributes.h"
#include "platform/language.h"
#include "plugins/filters/filter_settings.h"
#include "plugins/filters/ui/setup_windows.h"

namespace vindral::filters {
namespace {

constexpr int kNoColour = 128;
constexpr int kAllKept = 256;

void DesaturateLine(const std::uint8_t* source, std::uint8_t* target, std::ptrdiff_t bytes, int kept) {
    for (std::ptrdiff_t i = 0; i < bytes; i += 2) {
        target[i] = source[i];
        const auto chroma =
            static_cast<std::uint16_t>(source[i + 1] * kept + kNoColour * (kAllKept - kept) + kAllKept / 2);
        target[i + 1] = static_cast<std::uint8_t>(chroma / kAllKept);
    }
}

void Process(const void* filterBlock, void* param) {
    const auto& block = *static_cast<const VideoFilterBlock*>(filterBlock);
    const FilterPicture& source = block.source;
    const FilterPicture& target = block.target;
    const int strength = static_cast<const MonochromeSettings*>(param)->strength;
    const int kept = kAllKept - kAllKept * strength / MonochromeSettings::kFullStrength;
    for (std::ptrdiff_t line = source.field; line < source.height; line += 2) {
        DesaturateLine(source.pixels + line * source.pitch, target.pixels + line * target.pitch,
                       source.width * source.bytesPerPixel, kept);
    }
}

int Pack(void* packed, const void* param) {
    *static_cast<std::uint8_t*>(packed) = static_cast<const MonochromeSettings*>(param)->strength;
    return 1;
}

int Unpack(void* param, const void* packed) {
    static_cast<MonochromeSettings*>(param)->strength =
        std::min<int>(*static_cast<const std::uint8_t*>(packed), MonochromeSettings::kFullStrength);
    return 1;
}

constexpr FilterInfo kInfo;

constexpr VideoFilterEntryTable kEntries = [] {
    auto table = TableFor<VideoFilterEntryTable, MonochromeSettings>();
    // Projects store the name, so it is the same in every language.
    table.GetName = [](char* buffer, int size) { CopyText("Monochrome", buffer, size); };
    table.GetDescription = [](char* buffer, int size) {
        CopyText(Localized("Takes the colour out of the picture.", "映像の色を抜きます。").c_str(), buffer,
                 size);
    };
    table.GetInfo = [](void*) { return &kInfo; };
    table.GetPackedSize = [](const void*) { return 1; };
    table.PackParam = Pack;
    table.UnpackParam = Unpack;
    table.Setup = [](SetupHost* host, void* param) -> int {
        return RunSetupWindow(*host, *static_cast<MonochromeSettings*>(param));
    };
    table.Process = Process;
    return table;
}();

}  // namespace

VINDRAL_EXPORT const FilterEntryTable* FLTQueryProcAddress(int index) {
    return index == 0 ? &kEntries : nullptr;
}

VINDRAL_EXPORT int FLTGetVersion() { return 1; }

}  // namespace vindral::filters
