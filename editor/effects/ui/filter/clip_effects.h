#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

#include "editor/engine/edit/clip.h"

namespace vindral {

/// A copy of all that the video filter dialog changes in a clip. A filter list file (".fdf") holds one.
struct ClipEffects {
    CClipFxParam fx;
    CClipFilterParam filters;

    static ClipEffects of(const Clip& clip);
    void applyTo(Clip& clip) const;
};

/// When the file can't be written, an earlier one of that name stays as it was.
[[nodiscard]] std::error_code SaveFilterList(const std::filesystem::path& file, ClipEffects effects,
                                             const CFilterEngineDriver& driver);

/// Nothing for a file that is unreadable, damaged, too old or of another kind. Filters that are not
/// installed are left out, and so is the slow motion switch of older files.
std::optional<ClipEffects> LoadFilterList(const std::filesystem::path& file,
                                          const CFilterEngineDriver& driver);

}  // namespace vindral
