#pragma once

#include <filesystem>
#include <string_view>

#include "platform/text.h"

namespace vindral {

/// Whether the name is longer than four characters and ends so, in any case: "avi", "wav", ".clr".
inline bool HasEnding(const std::filesystem::path& name, std::string_view ending) {
    const std::string_view text = name.native();
    return text.size() > 4 && text.size() >= ending.size() &&
           EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

inline bool IsTempName(const std::filesystem::path& name) { return HasEnding(name, "tmp"); }

/// `name` with `ending` in place of its last three characters.
inline std::filesystem::path CompanionName(const std::filesystem::path& name, const std::string& ending) {
    const std::string& text = name.native();
    return text.substr(0, text.size() < 3 ? 0 : text.size() - 3) + ending;
}

/// The data files of a reference AVI: "clip.avi" and 1 give "clip.001".
inline std::filesystem::path DataFileName(const std::filesystem::path& avi, int number) {
    return CompanionName(avi, Format("%03d", number));
}

/// Never throws: a file that can't be asked about counts as missing.
inline bool FileExists(const std::filesystem::path& name) {
    std::error_code ignored;
    return std::filesystem::exists(name, ignored);
}

}  // namespace vindral
