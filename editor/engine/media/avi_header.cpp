#include "editor/engine/media/avi_header.h"

#include "editor/engine/media/avi_format.h"
#include "editor/engine/media/reference_format.h"
#include "editor/engine/media/wav_format.h"

namespace vindral {
namespace {

constexpr int kRateBeforeSound = 44100;
/// OpenDML headers add this to the buffer sizes that they suggest.
constexpr std::uint32_t kBufferMargin = 128;

struct StreamHeader {
    ChunkId type;
    ChunkId handler;
    std::uint32_t scale = 1;
    std::uint32_t rate = 0;
    std::uint64_t length = 0;
    std::uint32_t bufferBytes = 0;
    std::uint32_t sampleBytes = 0;
};

class HeaderBuilder {
public:
    HeaderBuilder(AviLayout layout, Standard standard, const AviStreams& streams, const AviTotals& totals)
        : m_layout(layout), m_standard(standard), m_streams(streams), m_totals(totals) {}

    Bytes Build() {
        m_out.Code("RIFF");
        m_out.U32(m_totals.riffBytes);
        m_out.Code("AVI ");
        AddHeaderList();
        if (!IsOpenDml() && !m_streams.hasAudio) {
            AddAudioList();
        }
        m_out.AddChunk("JUNK",
                       [&] { m_out.Zeros(AviHeaderBytes(m_layout) - kListHeaderBytes - m_out.Size()); });
        m_out.Code("LIST");
        m_out.U32(m_totals.movieListBytes);
        m_out.Code("movi");
        return m_out.Take();
    }

private:
    bool IsOpenDml() const { return m_layout == AviLayout::OpenDml; }

    std::uint32_t Width() const { return m_streams.isWide ? avi::WideWidth(m_standard) : kFrameWidth; }

    std::uint32_t MicrosecondsPerFrame() const {
        if (IsPal(m_standard)) {
            return 40000;
        }
        return IsOpenDml() ? 33366 : 33367;
    }

    std::uint32_t MaxBytesPerSecond() const {
        if (m_totals.frames == 0) {
            return 0;
        }
        const bool recordsOnly = m_streams.holdsReferences && !m_streams.isCaptureFile;
        const std::uint32_t video = recordsOnly ? kMaxReferenceBytes : FrameBytes(m_standard);
        return (m_totals.largestAudioChunk + video) * FramesPerSecond(m_standard) +
               (IsOpenDml() ? kBufferMargin : 0);
    }

    void AddHeaderList() {
        m_out.AddChunk("LIST", [&] {
            m_out.Code("hdrl");
            m_out.AddChunk("avih", [&] { AddMainHeader(); });
            AddVideoList();
            if (IsOpenDml() || m_streams.hasAudio) {
                AddAudioList();
            }
            if (IsOpenDml()) {
                AddExtendedHeader();
            }
        });
    }

    void AddMainHeader() {
        m_out.U32(MicrosecondsPerFrame());
        m_out.U32(MaxBytesPerSecond());
        m_out.U32(0);  // Padding granularity.
        m_out.U32(avi::kHasIndex | (m_streams.isCaptureFile ? avi::kWasCaptureFile : 0));
        m_out.U32(m_totals.frames);
        m_out.U32(0);  // Initial frames.
        m_out.U32(m_streams.hasAudio ? 2 : 1);
        m_out.U32(FrameBytes(m_standard));
        m_out.U32(Width());
        m_out.U32(Lines(m_standard));
        m_out.Zeros(16);
    }

    void AddStreamHeader(const StreamHeader& header) {
        m_out.AddChunk("strh", [&] {
            m_out.Code(header.type);
            m_out.Code(header.handler);
            m_out.Zeros(12);  // Flags, priority, language, initial frames.
            m_out.U32(header.scale);
            m_out.U32(header.rate);
            m_out.U32(0);  // Start.
            m_out.U32(header.length);
            m_out.U32(header.bufferBytes);
            m_out.U32(0);  // Quality.
            m_out.U32(header.sampleBytes);
            m_out.Zeros(16);  // Frame rectangle.
        });
    }

    void AddVideoList() {
        m_out.AddChunk("LIST", [&] {
            m_out.Code("strl");
            AddStreamHeader({.type = "vids",
                             .handler = "dvsd",
                             .scale = 100,
                             .rate = IsPal(m_standard) ? 2500u : 2997u,
                             .length = m_totals.frames,
                             .bufferBytes = static_cast<std::uint32_t>(FrameBytes(m_standard))});
            m_out.AddChunk("strf", [&] { AddBitmapHeader(); });
            AddSuperIndex(avi::kVideoChunk, m_totals.videoIndexes);
        });
    }

    void AddBitmapHeader() {
        m_out.U32(40);  // Its own size.
        m_out.U32(Width());
        m_out.U32(Lines(m_standard));
        m_out.U16(1);   // Planes.
        m_out.U16(24);  // Bits a pixel.
        m_out.Code("dvsd");
        m_out.U32(m_streams.holdsReferences ? kMaxReferenceBytes : FrameBytes(m_standard));
        m_out.Zeros(16);  // Resolution and palette.
    }

    // A file without sound keeps the list as filler, so that nothing behind it moves.
    void AddAudioList() {
        const std::uint32_t rate = m_streams.audioRate;
        m_out.AddChunk(m_streams.hasAudio ? ChunkId("LIST") : ChunkId("JUNK"), [&] {
            m_out.Code("strl");
            AddStreamHeader(
                {.type = "auds",
                 .handler = {},
                 .rate = rate ? rate : kRateBeforeSound,
                 .length = m_totals.audioBytes / kStereoSampleBytes,
                 .bufferBytes = IsOpenDml() && rate ? rate * kStereoSampleBytes + kBufferMargin : 0,
                 .sampleBytes = IsOpenDml() ? kStereoSampleBytes : 0u});
            m_out.AddChunk("strf", [&] {
                AddPcmFormat(m_out, m_streams.audioRate);
                m_out.U16(0);  // No extra bytes.
            });
            AddSuperIndex(avi::kAudioChunk, m_totals.audioIndexes);
        });
    }

    void AddSuperIndex(ChunkId chunkId, std::span<const SuperIndexEntry> entries) {
        if (!IsOpenDml()) {
            return;
        }
        m_out.AddChunk("indx", [&] {
            avi::AddIndexHeader(m_out, avi::kIndexOfIndexes, avi::kSuperEntryBytes, entries.size(), chunkId);
            m_out.Zeros(12);
            for (const SuperIndexEntry& entry : entries) {
                m_out.U64(entry.position);
                m_out.U32(entry.bytes);
                m_out.U32(entry.duration);
            }
            m_out.Zeros((kMaxRiffChunks - entries.size()) * avi::kSuperEntryBytes);
        });
    }

    void AddExtendedHeader() {
        m_out.AddChunk("LIST", [&] {
            m_out.Code("odml");
            m_out.AddChunk("dmlh", [&] { m_out.U32(m_totals.frames); });
        });
    }

    AviLayout m_layout;
    Standard m_standard;
    const AviStreams& m_streams;
    const AviTotals& m_totals;
    FieldWriter m_out;
};

}  // namespace

Bytes BuildAviHeaders(AviLayout layout, Standard standard, const AviStreams& streams,
                      const AviTotals& totals) {
    return HeaderBuilder(layout, standard, streams, totals).Build();
}

}  // namespace vindral
