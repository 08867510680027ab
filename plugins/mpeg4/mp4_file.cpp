#include "plugins/mpeg4/mp4_file.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <array>
#include <string>

namespace vindral::mpeg4 {

void Check(int result) {
    if (result >= 0) return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw ExportError(text.data());
}

void Mp4File::Closer::operator()(AVFormatContext* format) const {
    avio_closep(&format->pb);
    avformat_free_context(format);
}

Mp4File::Mp4File(const std::filesystem::path& path) {
    // Without the scheme, a colon in the name would choose a protocol.
    const std::string url = "file:" + path.string();
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "mp4", url.c_str()));
    m_format.reset(format);
    if (!m_packet) throw std::bad_alloc();
    Check(avio_open(&format->pb, url.c_str(), AVIO_FLAG_WRITE));
}

Mp4File::Track Mp4File::AddTrack(AvHandle<AVCodecContext> encoder) {
    AVStream* stream = avformat_new_stream(m_format.get(), nullptr);
    if (!stream) throw std::bad_alloc();
    Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
    stream->time_base = encoder->time_base;
    stream->avg_frame_rate = encoder->framerate;
    stream->sample_aspect_ratio = encoder->sample_aspect_ratio;
    return {std::move(encoder), stream};
}

void Mp4File::WriteHeader() { Check(avformat_write_header(m_format.get(), nullptr)); }

void Mp4File::Write(Track& track, const AVFrame* frame) {
    Check(avcodec_send_frame(track.encoder.get(), frame));
    for (;;) {
        const int result = avcodec_receive_packet(track.encoder.get(), m_packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result);
        // The video encoder leaves this open, and the last frame would then have no length.
        if (m_packet->duration == 0) m_packet->duration = 1;
        av_packet_rescale_ts(m_packet.get(), track.encoder->time_base, track.stream->time_base);
        m_packet->stream_index = track.stream->index;
        Check(av_interleaved_write_frame(m_format.get(), m_packet.get()));
    }
}

void Mp4File::Finish() {
    Check(av_write_trailer(m_format.get()));
    Check(avio_closep(&m_format->pb));
}

}  // namespace vindral::mpeg4
