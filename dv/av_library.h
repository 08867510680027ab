#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <string>

#include "dv/planar.h"

// libavcodec and libavutil, opened when the picture codec first needs them. Linked, they and the
// many libraries they bring would load before `main` in every process of ours, on one core, and
// slow the start of those that never decode or encode a picture (a cuts-only save copies frames).

namespace vindral {

/// The functions of the two libraries that the picture codec calls, under their own names.
struct AvLibrary {
    decltype(&::avcodec_find_decoder) avcodec_find_decoder;
    decltype(&::avcodec_find_encoder) avcodec_find_encoder;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3;
    decltype(&::avcodec_free_context) avcodec_free_context;
    decltype(&::avcodec_open2) avcodec_open2;
    decltype(&::avcodec_send_packet) avcodec_send_packet;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame;
    decltype(&::avcodec_send_frame) avcodec_send_frame;
    decltype(&::avcodec_receive_packet) avcodec_receive_packet;
    decltype(&::av_packet_alloc) av_packet_alloc;
    decltype(&::av_packet_free) av_packet_free;
    decltype(&::av_new_packet) av_new_packet;
    decltype(&::av_frame_alloc) av_frame_alloc;
    decltype(&::av_frame_free) av_frame_free;
    decltype(&::av_frame_get_buffer) av_frame_get_buffer;
    decltype(&::av_frame_make_writable) av_frame_make_writable;
    decltype(&::av_buffer_pool_init) av_buffer_pool_init;
    decltype(&::av_buffer_pool_get) av_buffer_pool_get;
    decltype(&::av_buffer_pool_uninit) av_buffer_pool_uninit;
};

/// The libraries by the names that the headers we were built with give them.
inline constexpr const char kAvCodecLibrary[] = "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
inline constexpr const char kAvUtilLibrary[] = "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);

/// The loaded functions, or null when a library or one of the functions is missing. The first call
/// loads them, and calls that come meanwhile from other threads wait for it; later calls only look.
const AvLibrary* LoadAvLibrary();

/// Why `LoadAvLibrary()` gives null, in the system's words; empty when it doesn't.
std::string AvLibraryError();

/// The planes of a yuv411p or yuv420p frame.
inline PlanarView PlanesOf(const AVFrame& frame) {
    return {frame.format == AV_PIX_FMT_YUV411P ? ChromaLayout::Yuv411 : ChromaLayout::Yuv420,
            {frame.data[0], frame.data[1], frame.data[2]},
            {frame.linesize[0], frame.linesize[1], frame.linesize[2]}};
}

}  // namespace vindral
