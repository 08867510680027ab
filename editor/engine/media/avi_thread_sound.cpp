#include <algorithm>

#include "devlib/halvo32.h"
#include "editor/engine/media/avi_source.h"
#include "editor/engine/media/avi_thread.h"
#include "editor/engine/media/shared_state.h"

namespace vindral {
namespace {

constexpr int kDefaultRate = 48000;

}  // namespace

void CAVIThread::SetProjectAudioRate(int code) {
    const ProjectAudioRate rate{code};
    rate.makeCurrent();
    m_audioRate = rate.hertz();
}

int CAVIThread::GetProjectAudioRate() { return ProjectAudioRate::current().code; }

int CAVIThread::WorkingRate() const {
    const int rate = m_audioRate;
    return rate != 0 ? rate : kDefaultRate;
}

bool CAVIThread::IsResampling() const { return m_fileAudioRate != 0 && WorkingRate() != m_fileAudioRate; }

void CAVIThread::ResetAudioState(AviJob job) {
    const int projectRate = ProjectAudioRate::current().hertz();
    const bool forOutput = job == AVIJOB_PLAY || job == AVIJOB_SHUTTLE;
    m_audioRate = forOutput && projectRate != 0 ? projectRate : GetFileAudioRate();
    std::ranges::for_each(m_frameCursors, &SoundCursor::Reset);
    std::ranges::for_each(m_trackCursors, &SoundCursor::Reset);
    m_mixCursor.Reset();
}

void CAVIThread::IgnoreSeparateAudio() {
    if (!AsAvi()) return;
    AsAvi()->IgnoreAudioStream();
    m_fileAudioRate = GetSourceInfo().audioRate;
}

void CAVIThread::MeasureUnlockedAudio() {
    if (!AsAvi() || IsPal(GetStandard()) || ZekGetAdjustment(ADJ_AUDIO_SAMPLE_ADJUST) == 0) return;
    if (const std::optional<double> samples = AsAvi()->MeasureSamplesPerFrame()) {
        m_sampleClock.SetMeasured(*samples, GetSourceInfo().audioRate);
    }
}

std::int64_t CAVIThread::GetAudioBytePos(int frame, int rate) const {
    return m_sampleClock.Position(frame, rate) * kStereoSampleBytes;
}

int CAVIThread::ReadSound(SoundCursor& cursor, int frame, SampleSpan out, int clipFrames) {
    if (frame < 0 || frame >= GetSourceInfo().frameCount) {
        std::ranges::fill(out, 0);
    } else {
        cursor.Read(*m_source, m_sampleClock, {frame, WorkingRate(), m_audioReversed, clipFrames}, out);
    }
    return SampleCount(out);
}

void CAVIThread::ReadSound(SoundCursor& cursor, const SoundCursor::Request& request, SampleSpan out) {
    cursor.Read(*m_source, m_sampleClock, request, out);
}

int CAVIThread::GetFrameAudio(int frame, SampleSpan out, int clipFrames) {
    return ReadSound(m_frameCursors[m_frameCursor], frame, out, clipFrames);
}

int CAVIThread::GetMixAudio(int frame, SampleSpan out, int clipFrames) {
    return ReadSound(m_mixCursor, frame, out, clipFrames);
}

int CAVIThread::GetTrackAudio(int track, int frame, SampleSpan out) {
    return ReadSound(m_trackCursors.at(track), frame, out, 0);
}

std::int64_t CAVIThread::GetAudioCachePos() const {
    return m_frameCursors[m_frameCursor].BytePosition(*m_source, m_sampleClock);
}

void CAVIThread::ResampleAudio(int sourceRate, Samples& samples, Resampler& state) {
    thread_local Samples converted;
    converted.clear();
    state.Convert(samples, sourceRate, ProjectAudioRate::current().hertz(), converted);
    samples.assign(converted.begin(), converted.end());
}

ExtractedAudio CAVIThread::ExtractFrameAudio(ConstByteSpan frame, SampleSpan out) {
    return ExtractDvAudio(frame, out, m_hold);
}

std::int64_t CAVIThread::SamplesLeftAt(int frame) const {
    const SourceInfo& info = GetSourceInfo();
    if (!info.hasAudioStream) return 0;
    return (info.audioSamples - m_sampleClock.Position(frame, info.audioRate)) * WorkingRate() /
           info.audioRate;
}

bool CAVIThread::HasStreamSoundAt(int frame) const {
    const SourceInfo& info = GetSourceInfo();
    if (!info.hasAudioStream || frame < 0) return false;
    const std::int64_t end =
        m_sampleClock.Position(frame, info.audioRate) + m_sampleClock.FrameSamples(frame, info.audioRate);
    if (end <= info.audioSamples) return true;
    // The last frame is heard as far as the stream goes, where that is a frame's worth.
    return frame == info.frameCount - 1 && GetPlayedSamples(frame) == SamplesLeftAt(frame);
}

int CAVIThread::GetPlayedSamples(int frame) const {
    const int count = GetSamplesPerFrame(frame);
    if (frame != GetSourceInfo().frameCount - 1) return count;
    const FrameSampleLimits limits = SampleLimits(WorkingRate(), GetStandard());
    const std::int64_t left = SamplesLeftAt(frame);
    return left >= limits.min && left <= limits.max ? static_cast<int>(left) : count;
}

int CAVIThread::GetFramePcm(int frameNumber, ByteSpan frame) {
    const int rate = WorkingRate();
    const bool isPlaying = GetJob() == AVIJOB_PLAY || GetMode() == TransportMode::Playing;
    if (!isPlaying && !IsResampling()) return GetSamplesPerFrame(frameNumber) * kStereoSampleBytes;

    const int count = GetPlayedSamples(frameNumber);
    FrameAudioBuffer buffer;
    const SampleSpan samples = std::span(buffer).first(2 * count);
    GetFrameAudio(frameNumber, samples);

    // Channels 3 and 4 exist only in the frame, so they are carried over.
    FrameAudioBuffer secondPair{};
    SampleHold hold;
    ExtractSecondAudioPair(frame, secondPair, hold);
    InsertDvAudio(frame, GetStandard(), AudioFormat(rate), samples, secondPair);
    return count * kStereoSampleBytes;
}

int CAVIThread::GetFramePcm(ByteSpan frame, ConstSampleSpan samples, int rate,
                            ConstSampleSpan secondPair) const {
    InsertDvAudio(frame, GetStandard(), AudioFormat(rate), samples, secondPair);
    return SampleCount(samples) * kStereoSampleBytes;
}

DvAudioFormat CAVIThread::AudioFormat(int rate) const {
    return {rate, ProjectAudioRate::current().isTwelveBitAt(rate), m_globals.lockedAudio};
}

void CAVIThread::PatchAudioAux(ByteSpan frame, int percent) const {
    ScaleDvAudio(frame, GetStandard(), percent);
    if (IsResampling())
        RelabelAudioSource(frame, GetStandard(), WorkingRate(), AudioFormat(WorkingRate()).twelveBit);
}

void CAVIThread::FillAudioAux(int frameNumber, ByteSpan frame, int rate, bool twelveBit) const {
    if (rate == 0) {
        const int projectRate = ProjectAudioRate::current().hertz();
        rate = projectRate != 0 ? projectRate : kDefaultRate;
        twelveBit = AudioFormat(rate).twelveBit;
    }
    FillSilentAudioAux(frameNumber, frame, rate, !twelveBit);
    ClearDvAudio(frame, GetStandard());
}

void CAVIThread::FillSilentAudioAux(int frameNumber, ByteSpan frame, int rate, bool sixteenBit) const {
    WriteAudioPacks(frame, GetStandard(), {rate, !sixteenBit, m_globals.lockedAudio},
                    GetSamplesPerFrame(frameNumber, rate));
}

}  // namespace vindral
