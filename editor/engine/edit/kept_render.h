#pragma once

#include <filesystem>
#include <memory>

namespace vindral {

class RenderFile;

/// The pre-rendered frames of a transition or a title. An edit drops them by resetting this
/// record; the file stays on disk.
struct KeptRender {
    std::filesystem::path name;  ///< Empty when there is no render.
    bool rendered = false;       ///< The file holds the frames.
    /// The open file. The render cache puts it here; the edit model only lets go of it.
    std::shared_ptr<RenderFile> file;
};

}  // namespace vindral
