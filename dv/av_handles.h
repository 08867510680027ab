#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <memory>

#include "dv/av_library.h"

// Owners for libavcodec's objects, for code that links libavcodec itself (the exporter, the
// benchmarks). The picture codec opens it at run time instead: see av_library.h.

namespace vindral {

struct AvDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVBufferPool* pool) const { av_buffer_pool_uninit(&pool); }
};

template <class T>
using AvHandle = std::unique_ptr<T, AvDeleter>;

}  // namespace vindral
