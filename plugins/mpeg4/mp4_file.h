#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "dv/av_handles.h"

struct AVFormatContext;
struct AVStream;

namespace vindral::mpeg4 {

/// Its text is meant for the user.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws an ExportError for a negative result of libavcodec or libavformat.
void Check(int result);

/// An MP4 file being written: open encoders go in, then their frames. Everything here throws
/// ExportError.
class Mp4File {
public:
    /// An encoder, and the stream that takes its packets.
    struct Track {
        AvHandle<AVCodecContext> encoder;
        AVStream* stream = nullptr;
    };

    explicit Mp4File(const std::filesystem::path& path);

    Track AddTrack(AvHandle<AVCodecContext> encoder);
    /// Follows the last AddTrack.
    void WriteHeader();
    /// A null frame ends the track, and writes what its encoder has held back.
    void Write(Track& track, const AVFrame* frame);
    /// Writes the index and closes the file.
    void Finish();

private:
    struct Closer {
        void operator()(AVFormatContext* format) const;
    };

    std::unique_ptr<AVFormatContext, Closer> m_format;
    AvHandle<AVPacket> m_packet{av_packet_alloc()};
};

}  // namespace vindral::mpeg4
