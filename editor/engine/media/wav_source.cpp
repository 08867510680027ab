#include "editor/engine/media/wav_source.h"

#include <array>

#include "dv/codec.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/wav_format.h"

namespace vindral {

std::unique_ptr<WavSource> WavSource::Open(const std::filesystem::path& path,
                                           const DvStandardGlobals& globals) {
    std::unique_ptr<WavSource> source(new WavSource(globals.standard));
    CNoBufferingFile& file = source->m_file;
    if (!file.Open(path, File::Mode::Read)) {
        ShowLastErrorBox(file.LastError(), path);
        return nullptr;
    }
    const std::optional<WavContents> contents = ParseWav(file);
    if (!contents || !contents->format.isDvCompatible()) {
        file.Close();
        ShowFileMessage(FileMessage::UnusableWavFile, path);
        return nullptr;
    }
    const std::array data{avi::IndexEntry{contents->dataPosition, contents->dataBytes}};
    source->m_bytesWhenOpened = file.GetLength();
    source->m_audio = PcmStream(data, source->m_bytesWhenOpened);
    const int rate = static_cast<int>(contents->format.rate);
    source->m_info = {.kind = MediaKind::Wav,
                      .frameCount = SampleClock(globals).FrameCount(source->m_audio.Length(), rate),
                      .audioRate = rate,
                      .hasAudio = true,
                      .hasAudioStream = true,
                      .audioSamples = source->m_audio.Length()};
    const std::uint64_t claimedEnd = contents->dataPosition + kChunkHeaderBytes + contents->dataBytes;
    if (claimedEnd > source->m_bytesWhenOpened) ShowCutShortMessage(path, source->m_info.frameCount);
    return source;
}

bool WavSource::ReadFrame(int, std::size_t offset, ByteSpan out) const {
    return m_file.GetLength() >= m_bytesWhenOpened && CopyFramePart(BlackDvFrame(m_standard), offset, out);
}

int WavSource::ReadSound(int frame, const SampleClock& clock, Samples& out) {
    m_audio.ReadFrame(m_file, frame, m_info.audioRate, clock, out);
    return m_info.audioRate;
}

}  // namespace vindral
