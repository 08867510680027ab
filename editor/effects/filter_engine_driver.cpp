#include "editor/effects/filter_engine_driver.h"

#include <algorithm>

#include "platform/places.h"

namespace vindral {
namespace {

std::filesystem::path FilterFolder() { return ProgramFolder() / "Filter"; }

std::unique_ptr<CFilterEngine> MakeEngine(bool isAudio) {
    if (isAudio) return std::make_unique<CAudioFilterEngine>();
    return std::make_unique<CVideoFilterEngine>();
}

}  // namespace

void CFilterEngineDriver::ScanFolder(const std::filesystem::path& folder, const char* exportName,
                                     const FilterHostCallbacks* host, bool isAudio) {
    for (const std::filesystem::path& file : ModulesIn(folder)) {
        Module module(file);
        if (const auto query = module.Find<std::remove_pointer_t<FilterQueryEntry>>(exportName)) {
            m_engines.emplace_back(MakeEngine(isAudio))->Load(std::move(module), query, host);
        }
    }
}

void CFilterEngineDriver::GetFilterNames(std::vector<std::string>& names) const {
    for (const auto& engine : m_engines) {
        for (const CFilterEngine::Filter& filter : engine->filters()) names.push_back(filter.name);
    }
}

const CFilterEngine* CFilterEngineDriver::FindFilter(std::string_view name, int& index) const {
    for (const auto& engine : m_engines) {
        const auto& filters = engine->filters();
        const auto found = std::ranges::find(filters, name, &CFilterEngine::Filter::name);
        if (found == filters.end()) continue;
        index = static_cast<int>(found - filters.begin());
        return engine.get();
    }
    return nullptr;
}

void CVideoFilterEngineDriver::LoadPlugins(const FilterHostCallbacks* host) {
    ScanFolder(FilterFolder(), kVideoFilterExports.query, host, /*isAudio=*/false);
}

void CAudioFilterEngineDriver::LoadPlugins(const FilterHostCallbacks* host) {
    ScanFolder(FilterFolder(), kAudioFilterExports.query, host, /*isAudio=*/true);
}

}  // namespace vindral
