#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/effects/filter_engine.h"

namespace vindral {

/// All installed filter libraries of one kind. It must outlive every `CFilterParam` bound through it.
class CFilterEngineDriver {
public:
    /// Loads the libraries of `folder` that export `exportName`, in the order of their names.
    void ScanFolder(const std::filesystem::path& folder, const char* exportName,
                    const FilterHostCallbacks* host, bool isAudio);

    /// Appends the name of every filter.
    void GetFilterNames(std::vector<std::string>& names) const;

    /// The first library that has exactly that filter, with its index there; or null.
    const CFilterEngine* FindFilter(std::string_view name, int& index) const;

private:
    std::vector<std::unique_ptr<CFilterEngine>> m_engines;
};

class CVideoFilterEngineDriver : public CFilterEngineDriver {
public:
    /// Loads the video filters of the program's folder "Filter". `host` must outlive the driver.
    void LoadPlugins(const FilterHostCallbacks* host);
};

class CAudioFilterEngineDriver : public CFilterEngineDriver {
public:
    /// Loads the audio filters of the program's folder "Filter". `host` must outlive the driver.
    void LoadPlugins(const FilterHostCallbacks* host);
};

}  // namespace vindral
