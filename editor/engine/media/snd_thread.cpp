#include "editor/engine/media/snd_thread.h"

#include <algorithm>

#include "editor/engine/media/file_messages.h"
#include "editor/engine/media/file_names.h"

namespace vindral {

bool CSNDThread::OpenSound(const std::filesystem::path& name) {
    if (name.empty() || HasEnding(name, "wav")) return OpenWav(name);
    if (!HasEnding(name, "avi")) {
        ShowFileMessage(FileMessage::NotAWavFile, name);
        return false;
    }
    if (Open(name) && HasAudio()) return true;
    Open({});
    return false;
}

bool CSNDThread::BuildOutputFrame(int frame, ByteSpan out) {
    PutBackgroundFrame(out);
    FillFrameAudio(frame, out);
    return true;
}

int CSNDThread::FillFrameAudio(int frame, ByteSpan out) {
    if (frame < 0 || frame >= GetFrameCount() || out.size() < FrameBytes(GetStandard())) return 0;
    const int rate = WorkingRate();
    std::int64_t count = GetSamplesPerFrame(frame);
    if (frame == GetFrameCount() - 1 && GetSourceInfo().hasAudioStream) {
        const FrameSampleLimits limits = SampleLimits(rate, GetStandard());
        count = std::clamp<std::int64_t>(SamplesLeftAt(frame), limits.min, limits.max);
    }
    FrameAudioBuffer buffer{};
    const SampleSpan samples = std::span(buffer).first(2 * count);
    FrameAudioBuffer secondPair{};
    if (!IsMuted()) {
        GetFrameAudio(frame, samples);
        SampleHold hold;
        ExtractSecondAudioPair(out, secondPair, hold);
    }
    InsertDvAudio(out, GetStandard(), {.rate = rate, .twelveBit = true, .locked = Globals().lockedAudio},
                  samples, secondPair);
    return SampleCount(samples) * kStereoSampleBytes;
}

}  // namespace vindral
