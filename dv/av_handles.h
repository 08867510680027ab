#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <memory>

#include "dv/planar.h"

// Owners for libavcodec's objects.

namespace vindral {

struct AvDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVBufferPool* pool) const { av_buffer_pool_uninit(&pool); }
};

template <class T>
using AvHandle = std::unique_ptr<T, AvDeleter>;

/// The planes of a yuv411p or yuv420p frame.
inline PlanarView PlanesOf(const AVFrame& frame) {
    return {frame.format == AV_PIX_FMT_YUV411P ? ChromaLayout::Yuv411 : ChromaLayout::Yuv420,
            {frame.data[0], frame.data[1], frame.data[2]},
            {frame.linesize[0], frame.linesize[1], frame.linesize[2]}};
}

}  // namespace vindral
