#pragma once

#include <filesystem>

namespace vindral {

/// `$XDG_CONFIG_HOME/vindral`, made when missing: settings, presets and defaults files.
std::filesystem::path ConfigFolder();

/// `$XDG_CACHE_HOME/vindral`, made when missing: what can be made again.
std::filesystem::path CacheFolder();

/// The folder of the programs, with `Effect/`, `Filter/` and `Export/`. Never written to.
std::filesystem::path ProgramFolder();

}  // namespace vindral
