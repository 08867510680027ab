#include "editor/engine/media/wav_format.h"

#include "editor/engine/media/no_buffering_file.h"

namespace vindral {
namespace {

constexpr std::size_t kPcmFormatBytes = 16;
constexpr int kPcmTag = 1;

}  // namespace

WavFormat ParseWavFormat(ConstByteSpan body) {
    WavFormat format;
    if (body.size() < kPcmFormatBytes) {
        return format;
    }
    FieldReader fields(body);
    fields.Skip(2);  // The tag: extensible files hold the same samples.
    format.channels = fields.U16();
    format.rate = fields.U32();
    fields.Skip(6);  // Bytes a second and block alignment.
    format.bitsPerSample = fields.U16();
    return format;
}

void AddPcmFormat(FieldWriter& fields, int rate) {
    fields.U16(kPcmTag);
    fields.U16(2);  // Channels.
    fields.U32(rate);
    fields.U32(rate * kStereoSampleBytes);
    fields.U16(kStereoSampleBytes);
    fields.U16(16);  // Bits.
}

std::optional<WavContents> ParseWav(const CNoBufferingFile& file) {
    const auto riff = ReadChunk(file, 0);
    if (!riff || riff->id != "RIFF" || riff->type != "WAVE") {
        return std::nullopt;
    }
    std::optional<Bytes> format;
    for (const Chunk& chunk : ReadChunks(file, riff->firstChild(), file.GetLength())) {
        if (chunk.id == "fmt ") {
            format = ReadBody(file, chunk, kPcmFormatBytes);
        } else if (chunk.id == "data" && format) {
            return WavContents{ParseWavFormat(*format), chunk.position, chunk.size};
        }
    }
    return std::nullopt;
}

Bytes WavHeader44::bytes() const {
    FieldWriter fields;
    fields.Code("RIFF");
    fields.U32(dataBytes + kBytes - kChunkHeaderBytes);
    fields.Code("WAVE");
    fields.AddChunk("fmt ", [&] { AddPcmFormat(fields, rate); });
    fields.Code("data");
    fields.U32(dataBytes);
    return fields.Take();
}

}  // namespace vindral
