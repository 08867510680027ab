#pragma once

#include <cstdint>
#include <vector>

#include "plugins/api/export_api.h"
#include "plugins/mpeg4/mp4_file.h"

// The two tracks of an export. Each pulls from the source, and gives false when that refuses.

namespace vindral::mpeg4 {

/// Interlaced H.264, bottom field first.
class VideoTrack {
public:
    VideoTrack(Mp4File& file, const ExportSource& source);

    bool WriteNextFrame();
    void Finish() { m_file.Write(m_track, nullptr); }

private:
    Mp4File& m_file;
    const ExportSource& m_source;
    Mp4File::Track m_track;
    Picture m_picture;
    AvHandle<AVFrame> m_frame;
};

/// Stereo AAC, exactly as long as the pictures.
class AudioTrack {
public:
    AudioTrack(Mp4File& file, const ExportSource& source);

    /// Writes the sound as far as the end of that many frames, and the rest of its last block.
    bool WriteThrough(int frames);
    void Finish() { m_file.Write(m_track, nullptr); }

private:
    std::int64_t SamplesIn(int frames) const;
    bool WriteNextBlock();

    Mp4File& m_file;
    const ExportSource& m_source;
    Mp4File::Track m_track;
    std::vector<std::int16_t> m_samples;
    AvHandle<AVFrame> m_block;
};

}  // namespace vindral::mpeg4
