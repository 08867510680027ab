#include "dv/codec.h"

#include <array>
#include <atomic>
#include <cstring>
#include <memory>

#include "dv/av_library.h"
#include "dv/frame_stamp.h"
#include "platform/language.h"
#include "platform/user_interface.h"

namespace vindral {
namespace {

/// Tells the user once why no picture can be decoded or encoded. It is called only outside the
/// making of the codec's objects: the message may run the windows' event loop until it is
/// dismissed, and that loop may ask this thread for a picture again.
void TellIfNoLibrary() {
    static std::atomic<bool> told = false;
    if (!LoadAvLibrary() && !told.exchange(true)) {
        const std::string reason = AvLibraryError();
        ShowMessage(
            Localized(
                "DV pictures can't be decoded or encoded, because the codec library could not be "
                "loaded:\n" +
                    reason,
                "コーデックのライブラリを読み込めないため、DV の映像をデコード・エンコードできません:\n" +
                    reason),
            MessageKind::Error);
    }
}

/// Frees through the loaded library, which is there wherever one of its objects is.
struct AvDeleter {
    void operator()(AVCodecContext* context) const { LoadAvLibrary()->avcodec_free_context(&context); }
    void operator()(AVFrame* frame) const { LoadAvLibrary()->av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { LoadAvLibrary()->av_packet_free(&packet); }
    void operator()(AVBufferPool* pool) const { LoadAvLibrary()->av_buffer_pool_uninit(&pool); }
};

template <class T>
using AvHandle = std::unique_ptr<T, AvDeleter>;

/// A context for one thread that keeps quiet about damage: tapes have drop-outs.
AvHandle<AVCodecContext> NewContext(const AvLibrary& av, const AVCodec* codec) {
    AvHandle<AVCodecContext> context(av.avcodec_alloc_context3(codec));
    if (!context) throw std::bad_alloc();
    context->thread_count = 1;
    context->log_level_offset = AV_LOG_TRACE;
    return context;
}

/// The decoder takes the format from two fields of the frame. Forcing them to what the caller
/// knows keeps one damaged byte from costing the whole picture.
void ForceFormat(std::uint8_t* frame, Standard standard) {
    constexpr std::size_t kHeaderSystemByte = 3;
    constexpr std::size_t kSourcePackTypeByte = 451;
    constexpr std::uint8_t kHeader625 = 0x80;
    constexpr std::uint8_t kSource625 = 0x20;
    frame[kHeaderSystemByte] = IsPal(standard) ? kHeader625 : 0;
    frame[kSourcePackTypeByte] = IsPal(standard) ? kSource625 : 0;
}

class Decoder {
public:
    Decoder() {
        if (!m_av) return;
        m_context = NewContext(*m_av, m_av->avcodec_find_decoder(AV_CODEC_ID_DVVIDEO));
        m_packet.reset(m_av->av_packet_alloc());
        m_planes.reset(m_av->av_frame_alloc());
        m_ready = m_packet && m_planes && m_av->av_new_packet(m_packet.get(), kMaxFrameBytes) == 0 &&
                  m_av->avcodec_open2(m_context.get(), nullptr, nullptr) == 0;
    }

    bool Decode(ConstByteSpan frame, PictureView picture) {
        const std::size_t size = FrameBytes(picture.standard);
        if (!m_ready || frame.size() < size) return false;
        std::memcpy(m_packet->data, frame.data(), size);
        m_packet->size = static_cast<int>(size);
        ForceFormat(m_packet->data, picture.standard);

        if (m_av->avcodec_send_packet(m_context.get(), m_packet.get()) < 0) return false;
        if (m_av->avcodec_receive_frame(m_context.get(), m_planes.get()) < 0) return false;
        if (m_planes->width != kFrameWidth || m_planes->height != picture.lines()) return false;
        PlanarToYuy2(PlanesOf(*m_planes), picture);
        return true;
    }

private:
    const AvLibrary* m_av = LoadAvLibrary();
    AvHandle<AVCodecContext> m_context;
    AvHandle<AVPacket> m_packet;
    AvHandle<AVFrame> m_planes;
    bool m_ready = false;
};

class Encoder {
public:
    explicit Encoder(Standard standard) {
        if (!m_av) return;
        m_packetPool.reset(m_av->av_buffer_pool_init(kMaxFrameBytes + AV_INPUT_BUFFER_PADDING_SIZE, nullptr));
        m_context = NewContext(*m_av, m_av->avcodec_find_encoder(AV_CODEC_ID_DVVIDEO));
        m_planes.reset(m_av->av_frame_alloc());
        m_packet.reset(m_av->av_packet_alloc());
        if (!m_planes || !m_packet || !m_packetPool) return;
        const FrameRate rate = ExactFrameRate(standard);
        m_planes->width = m_context->width = kFrameWidth;
        m_planes->height = m_context->height = Lines(standard);
        m_planes->format = m_context->pix_fmt = IsPal(standard) ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_YUV411P;
        m_planes->interlaced_frame = 1;
        m_planes->top_field_first = 0;
        m_context->time_base = {rate.seconds, rate.frames};
        m_context->flags |= AV_CODEC_FLAG_INTERLACED_DCT;
        m_context->opaque = m_packetPool.get();
        m_context->get_encode_buffer = TakePacketFromPool;
        m_ready = m_av->av_frame_get_buffer(m_planes.get(), 0) == 0 &&
                  m_av->avcodec_open2(m_context.get(), nullptr, nullptr) == 0;
    }

    bool Encode(ConstPictureView picture, ByteSpan frame) {
        const std::size_t size = FrameBytes(picture.standard);
        if (!m_ready || frame.size() < size || m_av->av_frame_make_writable(m_planes.get()) < 0) return false;
        Yuy2ToPlanar(picture, PlanesOf(*m_planes));
        if (m_av->avcodec_send_frame(m_context.get(), m_planes.get()) < 0) return false;
        if (m_av->avcodec_receive_packet(m_context.get(), m_packet.get()) < 0) return false;
        std::memcpy(frame.data(), m_packet->data, size);
        return true;
    }

private:
    static int TakePacketFromPool(AVCodecContext* context, AVPacket* packet, int) {
        packet->buf = LoadAvLibrary()->av_buffer_pool_get(static_cast<AVBufferPool*>(context->opaque));
        if (!packet->buf) return AVERROR(ENOMEM);
        packet->data = packet->buf->data;
        return 0;
    }

    const AvLibrary* m_av = LoadAvLibrary();
    AvHandle<AVBufferPool> m_packetPool;
    AvHandle<AVCodecContext> m_context;
    AvHandle<AVFrame> m_planes;
    AvHandle<AVPacket> m_packet;
    bool m_ready = false;
};

/// The calling thread's own T for a standard, made on first use.
template <class T>
T& OfThisThread(Standard standard) {
    thread_local std::array<std::optional<T>, 2> instances;
    std::optional<T>& instance = instances[IsPal(standard)];
    if (!instance) instance.emplace(standard);
    return *instance;
}

Bytes EncodeBlack(Standard standard) {
    Bytes frame(FrameBytes(standard));
    // Without the codec's library, a gap or a lost frame must still be a black DV frame, not zeros.
    if (!Encoder(standard).Encode(Picture(standard), frame)) return MakeBlackDvFrame(standard);
    return frame;
}

}  // namespace

bool SoftCodecDecodeDV(ConstByteSpan frame, PictureView picture) {
    thread_local Decoder decoder;
    if (decoder.Decode(frame, picture)) return true;
    Fill(picture, YUY2_BLACK);
    TellIfNoLibrary();
    return false;
}

bool SoftCodecDecodeDV(ConstByteSpan frame, RgbView picture) {
    Picture& decoded = OfThisThread<Picture>(picture.standard);
    const bool result = SoftCodecDecodeDV(frame, decoded);
    ConvertToRgb(decoded, picture);
    return result;
}

bool SoftCodecEncodeDV(ConstPictureView picture, ByteSpan frame) {
    if (OfThisThread<Encoder>(picture.standard).Encode(picture, frame)) return true;
    TellIfNoLibrary();
    return false;
}

ConstByteSpan BlackDvFrame(Standard standard) {
    static const std::array<Bytes, 2> frames = {EncodeBlack(Standard::Ntsc), EncodeBlack(Standard::Pal)};
    return frames[IsPal(standard)];
}

BackgroundDecoder::BackgroundDecoder() : m_thread([this](const std::stop_token& stop) { Serve(stop); }) {}

BackgroundDecoder::~BackgroundDecoder() = default;

void BackgroundDecoder::Begin(ConstByteSpan frame, PictureView picture) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_request; });
    m_request = Request{frame, picture};
    m_changed.notify_all();
}

bool BackgroundDecoder::Wait() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_request; });
    return m_result;
}

void BackgroundDecoder::Serve(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return m_request.has_value(); })) {
        const Request request = *m_request;
        lock.unlock();
        const bool result = SoftCodecDecodeDV(request.frame, request.picture);
        lock.lock();
        m_result = result;
        m_request.reset();
        m_changed.notify_all();
    }
}

}  // namespace vindral
