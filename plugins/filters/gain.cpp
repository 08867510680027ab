// The audio filter "Gain": makes the sound louder or softer.

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/attributes.h"
#include "platform/language.h"
#include "plugins/filters/filter_settings.h"
#include "plugins/filters/ui/setup_windows.h"

namespace vindral::filters {
namespace {

void Process(const void* filterBlock, void* param) {
    using Limits = std::numeric_limits<std::int16_t>;
    const auto& block = *static_cast<const AudioFilterBlock*>(filterBlock);
    const int decibels = std::clamp(static_cast<const GainSettings*>(param)->decibels,
                                    GainSettings::kLeastDecibels, GainSettings::kMostDecibels);
    const double factor = std::pow(10.0, decibels / 20.0);
    for (int i = 0; i < block.source.sampleCount * block.source.channels; ++i) {
        const long sample = std::lround(block.source.samples[i] * factor);
        block.target.samples[i] =
            static_cast<std::int16_t>(std::clamp<long>(sample, Limits::min(), Limits::max()));
    }
}

constexpr AudioFilterEntryTable kEntries = [] {
    auto table = TableFor<AudioFilterEntryTable, GainSettings>();
    // Projects store the name, so it is the same in every language.
    table.GetName = [](char* buffer, int size) { CopyText("Gain", buffer, size); };
    table.GetDescription = [](char* buffer, int size) {
        CopyText(Localized("Makes the sound louder or softer.", "音量を上げ下げします。").c_str(), buffer,
                 size);
    };
    table.Setup = [](SetupHost* host, void* param) -> int {
        return RunSetupWindow(*host, *static_cast<GainSettings*>(param));
    };
    table.Process = Process;
    return table;
}();

}  // namespace

VINDRAL_EXPORT const FilterEntryTable* AUDIO_QueryProcAddr(int index) {
    return index == 0 ? &kEntries : nullptr;
}

VINDRAL_EXPORT int AUDIO_GetVersion() { return 1; }

}  // namespace vindral::filters
