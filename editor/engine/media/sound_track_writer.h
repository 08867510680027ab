#pragma once

#include "dv/frame_audio.h"
#include "dv/subcode.h"
#include "editor/engine/media/avi_container.h"
#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/sample_count_converter.h"
#include "editor/engine/media/wav_writer.h"

namespace vindral {

/// Makes an AVI file's audio stream, and its companion WAV file, from the sound in the DV frames:
/// one chunk for each second of frames.
///
///   frames:  | in chunks ......... | queued ... | waiting for a first frame with a rate |
class SoundTrackWriter {
public:
    SoundTrackWriter(AviContainer& container, const DvStandardGlobals& globals, bool trustRate);

    std::error_code OpenWavSidecar(const std::filesystem::path& path) { return m_wav.Create(path); }
    /// Makes the WAV file hold what the stream does, and closes it.
    bool PatchWavSidecar();

    /// Takes the sound of the frame that was last added to the container; silence when it has none.
    bool WriteFrameAudio(ConstByteSpan frame);
    /// Gives silence to the frames before `frames` that are still waiting.
    bool WriteSilentAudio(std::size_t frames);
    /// Writes what is queued as a chunk.
    bool FlushAudio();
    /// Follows a rewind of the container, which returned `droppedChunks`.
    bool TakeBack(std::span<const avi::IndexEntry> droppedChunks);

    int Rate() const { return m_converter.FileRate(); }
    /// What the file's rate will be as far as is known now: that of the silence that a file gets
    /// when no frame has sound.
    int ExpectedRate() const;
    /// Makes the WAV file's header tell what it holds so far.
    bool WriteProvisionalWavHeader() {
        return !m_wav.IsOpen() || m_wav.WriteProvisionalHeader(ExpectedRate());
    }
    bool IsConverting() const { return m_converter.IsConverting(); }
    /// The companion WAV file, when a write to it failed.
    std::optional<WriteFailure> WavFailure() const {
        if (!m_wav.LastError()) return std::nullopt;
        return WriteFailure{m_wav.Path(), m_wav.LastError()};
    }

    /// A frame whose packs gave no sound, after the file had some.
    struct UnusableFrame {
        std::size_t frame = 0;
        std::optional<RecordedTimecode> timecode;
    };
    /// Those frames, which got silence, in order.
    const std::vector<UnusableFrame>& UnusableFrames() const { return m_unusable; }

private:
    ExtractedAudio ParseAudioAux(ConstByteSpan frame);
    bool SwitchRate(int rate);
    bool QueueFrameAudio(ConstSampleSpan samples);
    bool QueueSilence();
    bool WriteChunk(SampleSpan samples);
    std::size_t FramesInChunks() const { return m_chunkEnds.empty() ? 0 : m_chunkEnds.back(); }
    std::int64_t SamplesOf(std::size_t firstFrame, std::size_t endFrame) const;

    AviContainer& m_container;
    Standard m_standard;
    SampleCountConverter m_converter;
    WavWriter m_wav;
    SampleHold m_hold;
    FrameAudioBuffer m_frameAudio{};
    Samples m_queue;
    Samples m_converted;
    /// How many samples each frame brought, and how many frames are complete after each chunk.
    std::vector<std::uint16_t> m_frameSamples;
    std::vector<std::size_t> m_chunkEnds;
    std::vector<UnusableFrame> m_unusable;
};

}  // namespace vindral
