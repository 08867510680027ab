#include "plugins/mpeg4/tracks.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <string>

#include "dv/audio_timing.h"
#include "platform/language.h"

namespace vindral::mpeg4 {
namespace {

constexpr int kChannels = 2;
constexpr int kAudioBitsPerSecond = 192'000;
constexpr float kFullScale = 32768;
constexpr const char* kVideoQuality = "18";
constexpr const char* kVideoEffort = "fast";

AvHandle<AVCodecContext> NewEncoder(const char* name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) {
        throw ExportError(Localized("This encoder is not installed: ", "エンコーダがありません: ") + name);
    }
    AvHandle<AVCodecContext> encoder(avcodec_alloc_context3(codec));
    if (!encoder) throw std::bad_alloc();
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    encoder->log_level_offset = AV_LOG_TRACE;  // Keeps its statistics off the terminal.
    return encoder;
}

/// The width of a pixel over its height, with all 720 of a line filling the screen.
AVRational PixelAspect(const ExportSource& source) {
    const AVRational screen = source.wide ? AVRational{16, 9} : AVRational{4, 3};
    return av_div_q(screen, {kFrameWidth, Lines(source.standard)});
}

AvHandle<AVCodecContext> OpenVideoEncoder(const ExportSource& source) {
    auto encoder = NewEncoder("libx264");
    const FrameRate rate = ExactFrameRate(source.standard);
    encoder->width = kFrameWidth;
    encoder->height = Lines(source.standard);
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->framerate = {rate.frames, rate.seconds};
    encoder->time_base = av_inv_q(encoder->framerate);
    encoder->sample_aspect_ratio = PixelAspect(source);
    encoder->flags |= AV_CODEC_FLAG_INTERLACED_DCT | AV_CODEC_FLAG_INTERLACED_ME;
    encoder->field_order = AV_FIELD_BB;
    encoder->color_range = AVCOL_RANGE_MPEG;
    encoder->color_primaries = IsPal(source.standard) ? AVCOL_PRI_BT470BG : AVCOL_PRI_SMPTE170M;
    encoder->color_trc = AVCOL_TRC_SMPTE170M;
    encoder->colorspace = AVCOL_SPC_SMPTE170M;
    encoder->thread_count = 0;  // One for each processor.
    Check(av_opt_set(encoder->priv_data, "crf", kVideoQuality, 0));
    Check(av_opt_set(encoder->priv_data, "preset", kVideoEffort, 0));
    Check(av_opt_set(encoder->priv_data, "x264-params", "bff=1", 0));
    Check(avcodec_open2(encoder.get(), nullptr, nullptr));
    return encoder;
}

AvHandle<AVCodecContext> OpenAudioEncoder(const ExportSource& source) {
    auto encoder = NewEncoder("aac");
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder->sample_rate = source.sampleRate;
    encoder->time_base = {1, source.sampleRate};
    encoder->bit_rate = kAudioBitsPerSecond;
    av_channel_layout_default(&encoder->ch_layout, kChannels);
    Check(avcodec_open2(encoder.get(), nullptr, nullptr));
    return encoder;
}

/// A frame of the form that the encoder takes, with its memory, at time 0.
AvHandle<AVFrame> NewFrameFor(const AVCodecContext& encoder) {
    AvHandle<AVFrame> frame(av_frame_alloc());
    if (!frame) throw std::bad_alloc();
    if (encoder.codec_type == AVMEDIA_TYPE_VIDEO) {
        frame->format = encoder.pix_fmt;
        frame->width = encoder.width;
        frame->height = encoder.height;
        frame->interlaced_frame = 1;
        frame->top_field_first = 0;
    } else {
        frame->format = encoder.sample_fmt;
        frame->nb_samples = encoder.frame_size;
        Check(av_channel_layout_copy(&frame->ch_layout, &encoder.ch_layout));
    }
    frame->pts = 0;
    Check(av_frame_get_buffer(frame.get(), 0));
    return frame;
}

}  // namespace

VideoTrack::VideoTrack(Mp4File& file, const ExportSource& source)
    : m_file(file),
      m_source(source),
      m_track(file.AddTrack(OpenVideoEncoder(source))),
      m_picture(source.standard),
      m_frame(NewFrameFor(*m_track.encoder)) {}

bool VideoTrack::WriteNextFrame() {
    if (!m_source.GetVideo(m_source.context, m_picture.view().data)) return false;
    Check(av_frame_make_writable(m_frame.get()));
    Yuy2ToPlanar(m_picture, PlanesOf(*m_frame));
    m_file.Write(m_track, m_frame.get());
    ++m_frame->pts;
    return true;
}

AudioTrack::AudioTrack(Mp4File& file, const ExportSource& source)
    : m_file(file),
      m_source(source),
      m_track(file.AddTrack(OpenAudioEncoder(source))),
      m_samples(std::size_t{kChannels} * m_track.encoder->frame_size),
      m_block(NewFrameFor(*m_track.encoder)) {}

std::int64_t AudioTrack::SamplesIn(int frames) const {
    return LockedSamplePosition(frames, m_source.sampleRate, m_source.standard);
}

bool AudioTrack::WriteThrough(int frames) {
    while (m_block->pts < SamplesIn(frames)) {
        if (!WriteNextBlock()) return false;
    }
    return true;
}

bool AudioTrack::WriteNextBlock() {
    // The last block is short: past its end the source begins again.
    const std::int64_t left = SamplesIn(m_source.frameCount) - m_block->pts;
    const int count = static_cast<int>(std::min<std::int64_t>(left, m_track.encoder->frame_size));
    if (!m_source.GetAudio(m_source.context, m_samples.data(), count)) return false;

    Check(av_frame_make_writable(m_block.get()));
    m_block->nb_samples = count;
    for (int channel = 0; channel < kChannels; ++channel) {
        auto* plane = reinterpret_cast<float*>(m_block->data[channel]);
        for (int i = 0; i < count; ++i) {
            plane[i] = static_cast<float>(m_samples[i * kChannels + channel]) / kFullScale;
        }
    }
    m_file.Write(m_track, m_block.get());
    m_block->pts += count;
    return true;
}

}  // namespace vindral::mpeg4
