#pragma once

#include <filesystem>
#include <memory>

#include "dv/standard.h"
#include "editor/engine/media/no_buffering_file.h"

// A render file holds the frames of a segment, a transition or a title, and has no header:
//
//     | "00db" size frame | "00db" size frame | ...
namespace vindral {

/// The most frames that keep a render file below 4 GB.
int MaxRenderFileFrames(Standard standard);

/// A finished render file. It is locked for as long as it lives; any number of threads may read.
class RenderFile {
public:
    /// Null when the file can't be opened or holds fewer than `frames` frames.
    static std::shared_ptr<RenderFile> Open(const std::filesystem::path& name, Standard standard, int frames);

    /// False unless the frame is there, whole and behind a sound header.
    bool ReadFrame(int index, ByteSpan dv) const;

private:
    explicit RenderFile(Standard standard) : m_standard(standard) {}

    Standard m_standard;
    CNoBufferingFile m_file;
};

/// Writes a render file, and deletes it again unless it was finished. A step that fails tells the
/// user why.
class RenderFileWriter {
public:
    explicit RenderFileWriter(Standard standard) : m_standard(standard) {}
    RenderFileWriter(const RenderFileWriter&) = delete;
    RenderFileWriter& operator=(const RenderFileWriter&) = delete;
    ~RenderFileWriter();

    /// The name must be unused.
    bool Create(const std::filesystem::path& name);
    bool Append(ConstByteSpan dv);
    /// The file, now open for reading; or null.
    std::shared_ptr<RenderFile> Finish();

private:
    bool Check(bool succeeded) const;

    Standard m_standard;
    CNoBufferingFile m_file;
    int m_frames = 0;
    bool m_unfinished = false;
};

}  // namespace vindral
