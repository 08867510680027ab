#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "dv/picture.h"

// The DV picture codec. Any number of threads may use it at once; each keeps its own state.

namespace vindral {

/// Decodes a frame of the picture's standard. A damaged frame still gives a picture; one that is
/// too short or beyond decoding gives black and false.
bool SoftCodecDecodeDV(ConstByteSpan frame, PictureView picture);
bool SoftCodecDecodeDV(ConstByteSpan frame, RgbView picture);

/// Encodes as 4:3, bottom field first, into the first `FrameBytes()` of `frame`. Sound and subcode
/// are left FF. False when `frame` is too short or the codec fails.
bool SoftCodecEncodeDV(ConstPictureView picture, ByteSpan frame);

/// An encoded black picture, which lives as long as the process.
ConstByteSpan BlackDvFrame(Standard standard);

/// Decodes one frame at a time on a thread of its own, while the caller does something else.
class BackgroundDecoder {
public:
    BackgroundDecoder();
    ~BackgroundDecoder();

    /// Waits for the decode before, then starts this one. Leave both buffers alone until `Wait`.
    void Begin(ConstByteSpan frame, PictureView picture);
    /// Returns the last decode's result once it is done.
    bool Wait();

private:
    struct Request {
        ConstByteSpan frame;
        PictureView picture;
    };

    void Serve(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::optional<Request> m_request;
    bool m_result = true;
    std::jthread m_thread;
};

}  // namespace vindral
