#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "editor/engine/media/media_source.h"
#include "platform/bytes.h"

namespace vindral {

class CAVIThread;

enum class SourceType {
    Avi,
    Wav,
    Generated,  ///< One DV frame repeated: a colour clip or a still image.
};

/// One DV frame, shared by a generated source and the undo snapshots that name it.
using SharedDvFrame = std::shared_ptr<const Bytes>;

/// Says which source a clip is to show.
struct SourceId {
    SourceType type = SourceType::Avi;
    /// The file's path. A colour clip has a made-up name ending in ".clr", a still the image's path.
    std::string name;
    SharedDvFrame frame;  ///< The picture of a generated source.

    /// These two make the path absolute and canonical, since names compare exactly.
    static SourceId avi(const std::filesystem::path& file);
    static SourceId wav(const std::filesystem::path& file);
    static SourceId generated(std::string name, Bytes dvFrame);

    bool isGenerated() const { return type == SourceType::Generated; }
    bool isColourClip() const;
    bool isStill() const { return isGenerated() && !isColourClip(); }

    /// Names compare exactly, pictures by their bytes.
    friend bool operator==(const SourceId& a, const SourceId& b);
};

/// An open source. The clips that show it share it, and it is closed with the last of them.
struct Source {
    Source();
    ~Source();

    SourceId id;
    int frameCount = 0;
    /// Reads the frames and the sound; a CSNDThread for a WAV file.
    std::unique_ptr<CAVIThread> reader;
    /// When the file had last been written as it was opened; of a still, when that was last noted.
    std::optional<std::int64_t> fileTime;
    bool closed = false;  ///< The reader has let go of its file.
};

}  // namespace vindral
