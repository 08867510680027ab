#pragma once

#include <filesystem>
#include <string>

#include "platform/module.h"

namespace vindral::test {

/// What the copy of the odd plug-in at `plugin` has had called so far, oldest first.
inline std::string RecordedCalls(const std::filesystem::path& plugin) {
    const Module module(plugin);
    const auto read = module.Find<std::size_t(char*, std::size_t)>("RecordedCalls");
    // Filters on other threads may add to the record between asking its length and reading it.
    std::string calls;
    for (std::size_t whole = read(nullptr, 0); whole > calls.size(); whole = read(calls.data(), whole + 1)) {
        calls.resize(whole);
    }
    return calls;
}

}  // namespace vindral::test
