#include "editor/engine/media/sound_track_writer.h"

#include <algorithm>
#include <numeric>

#include "editor/engine/media/sample_clock.h"

namespace vindral {
namespace {

constexpr int kRateOfSilentFile = 44100;

}  // namespace

SoundTrackWriter::SoundTrackWriter(AviContainer& container, const DvStandardGlobals& globals, bool trustRate)
    : m_container(container), m_standard(globals.standard), m_converter(globals, trustRate) {}

bool SoundTrackWriter::PatchWavSidecar() {
    m_wav.Keep(m_container.AudioBytes());
    return m_wav.Finish(Rate());
}

int SoundTrackWriter::ExpectedRate() const { return Rate() != 0 ? Rate() : kRateOfSilentFile; }

ExtractedAudio SoundTrackWriter::ParseAudioAux(ConstByteSpan frame) {
    // The file's standard, not the frame's packs, says where its sound lies.
    ExtractedAudio sound = ExtractDvAudioOf(frame, m_standard, m_frameAudio, m_hold);
    sound.samples = std::min(sound.samples, SampleLimits(sound.rate, m_standard).max);
    return sound;
}

// Frames before the first with a rate only wait for it, as the first frames from a deck that is
// starting do; one without sound once the file has it is damaged, and is remembered to be told.
bool SoundTrackWriter::WriteFrameAudio(ConstByteSpan frame) {
    const ExtractedAudio sound = ParseAudioAux(frame);
    if (sound.samples == 0) {
        if (Rate() == 0) return true;
        m_unusable.push_back({m_container.FrameCount() - 1, ReadFrameTimecode(frame, m_standard)});
        return WriteSilentAudio(m_container.FrameCount());
    }
    // Only a write can fail here; the job tells of it, with its cause.
    return SwitchRate(sound.rate) && WriteSilentAudio(m_container.FrameCount() - 1) &&
           QueueFrameAudio(std::span(m_frameAudio).first(2 * sound.samples));
}

bool SoundTrackWriter::SwitchRate(int rate) {
    if (rate == m_converter.SourceRate()) return true;
    if (!FlushAudio()) return false;
    m_converter.SetSourceRate(rate);
    return true;
}

bool SoundTrackWriter::WriteSilentAudio(std::size_t frames) {
    while (m_frameSamples.size() < frames) {
        if (Rate() == 0) m_converter.SetSourceRate(kRateOfSilentFile);
        if (!QueueSilence()) return false;
    }
    return true;
}

bool SoundTrackWriter::QueueSilence() {
    static constexpr FrameAudioBuffer kSilence{};
    const int samples = GetGroupSamples(m_converter.SourceRate(), m_standard) / FramesPerSecond(m_standard);
    return QueueFrameAudio(std::span(kSilence).first(2 * samples));
}

bool SoundTrackWriter::QueueFrameAudio(ConstSampleSpan samples) {
    m_queue.insert(m_queue.end(), samples.begin(), samples.end());
    m_frameSamples.push_back(SampleCount(samples));
    const int queuedFrames = static_cast<int>(m_frameSamples.size() - FramesInChunks());
    return queuedFrames < FramesPerSecond(m_standard) || FlushAudio();
}

bool SoundTrackWriter::FlushAudio() {
    if (m_queue.empty()) return true;
    m_converter.Convert(m_queue, static_cast<int>(m_frameSamples.size() - FramesInChunks()), m_converted);
    return WriteChunk(m_converted);
}

bool SoundTrackWriter::WriteChunk(SampleSpan samples) {
    if (!m_container.AddAudio(StoredForm(samples))) return false;
    m_chunkEnds.push_back(m_frameSamples.size());
    m_queue.clear();
    return !m_wav.IsOpen() || m_wav.Append(StoredForm(samples));
}

std::int64_t SoundTrackWriter::SamplesOf(std::size_t firstFrame, std::size_t endFrame) const {
    return std::accumulate(m_frameSamples.begin() + firstFrame, m_frameSamples.begin() + endFrame,
                           std::int64_t{0});
}

// The first dropped chunk may hold sound of frames that stay. That part is written again.
//
//   ... 28 29 [0-29] 30 ... 57 | 58 59 [30-59] 60 61   ->   ... 28 29 [0-29] 30 ... 57 [30-57]
bool SoundTrackWriter::TakeBack(std::span<const avi::IndexEntry> droppedChunks) {
    const std::size_t kept = std::min(m_container.FrameCount(), m_frameSamples.size());
    std::erase_if(m_unusable,
                  [&](const UnusableFrame& unusable) { return unusable.frame >= m_container.FrameCount(); });
    if (droppedChunks.empty()) {
        m_queue.resize(2 * SamplesOf(FramesInChunks(), kept));
        m_frameSamples.resize(kept);
        return true;
    }
    const std::size_t droppedEnd = m_chunkEnds[m_container.AudioChunkCount()];
    m_chunkEnds.resize(m_container.AudioChunkCount());
    m_queue.clear();
    m_wav.Keep(m_container.AudioBytes());
    const std::size_t first = FramesInChunks();
    // Only silence is written so long after its frames, and they can wait for it again.
    if (kept == first || kept > droppedEnd) {
        m_frameSamples.resize(first);
        return true;
    }
    const avi::IndexEntry& chunk = droppedChunks.front();
    m_converted.resize(
        2 * (chunk.size / kStereoSampleBytes * SamplesOf(first, kept) / SamplesOf(first, droppedEnd)));
    m_frameSamples.resize(kept);
    const ByteSpan bytes = StoredForm(m_converted);
    return m_container.GetFile().ReadAt(chunk.position + kChunkHeaderBytes, bytes) == bytes.size() &&
           WriteChunk(m_converted);
}

}  // namespace vindral
