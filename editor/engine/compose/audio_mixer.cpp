#include "editor/engine/compose/audio_mixer.h"

#include <algorithm>

#include "editor/engine/compose/composition.h"
#include "editor/engine/compose/mixing_rate.h"
#include "editor/engine/edit/edit_model.h"
#include "editor/engine/media/avi_thread.h"

namespace vindral {
namespace {

constexpr int kFirstPassTracks = 2;

/// The inputs of one pass.
class MixPass {
public:
    void Add(const std::optional<MixInput>& input) {
        if (input) m_inputs.at(m_count++) = *input;
    }
    void MixInto(SampleSpan out) const { MixSamples(std::span(m_inputs).first(m_count), out); }

private:
    std::array<MixInput, kMaxMixInputs> m_inputs;
    std::size_t m_count = 0;
};

CAVIThread& ReaderOf(const ClipHit& hit) { return *hit.clip->source->reader; }

}  // namespace

AudioMixer::AudioMixer(Composition& composition)
    : m_composition(composition), m_clock(DvStandardGlobals::fromDevice()) {}

int AudioMixer::GetSamplesPerFrame(int frame) const { return m_clock.FrameSamples(frame, MixingRate()); }

SampleSpan AudioMixer::MixAudioAt(int frame, FrameAudioBuffer& buffer, std::optional<int> outputFrame) {
    const EditList& list = m_composition.model.list;
    if (frame < 0 || frame >= list.GetTimelineLength()) return {};
    const SampleSpan out = std::span(buffer).first(2 * GetSamplesPerFrame(outputFrame.value_or(frame)));

    const std::optional<MixInput> main = MixMainAvAudio(frame, out.size());
    const std::optional<MixInput> insert = ReadRow(ROW_INSERT_AV, frame, out.size());
    const ExAudioInputs exAudio = MixExAudioTracks(frame, out.size());
    m_hadExAudio = std::ranges::any_of(exAudio, [](const auto& track) { return track.has_value(); });

    if (insert) {
        MixInsertAvAudio(frame, main, *insert, exAudio, out);
    } else {
        MixAudio(main, std::nullopt, exAudio, out);
    }
    return out;
}

// Without Ex Audio, sources of two rates can't be heard together: the Insert AV clip wins unless it
// is silent.
void AudioMixer::MixInsertAvAudio(int frame, std::optional<MixInput> main, std::optional<MixInput> insert,
                                  const ExAudioInputs& exAudio, SampleSpan out) {
    if (main && !m_hadExAudio && RatesClashAt(frame)) (insert->level != 0 ? main : insert).reset();
    MixAudio(main, insert, exAudio, out);
}

// Ex Audio tracks 0 and 1 are summed with the picture tracks before anything clips; each later track
// is added to that, and clips on its own.
void AudioMixer::MixAudio(const std::optional<MixInput>& first, const std::optional<MixInput>& second,
                          const ExAudioInputs& exAudio, SampleSpan out) {
    MixPass firstPass;
    for (const auto& input : {first, second, exAudio[0], exAudio[1]}) firstPass.Add(input);
    firstPass.MixInto(out);
    for (const auto& input : std::span(exAudio).subspan(kFirstPassTracks)) {
        if (input) MixSamples(std::array{MixInput{out}, *input}, out);
    }
}

void AudioMixer::MixClip(const ClipHit& hit, SampleSpan out) {
    MixSamples(std::array{ReadTrack(hit, out.size())}, out);
}

MixInput AudioMixer::ReadTrack(const ClipHit& hit, std::size_t values) {
    const Clip& clip = *hit.clip;
    const FilterPlace place = FilterPlace::of(hit.ref.row, clip, hit.position);
    Track& track = m_tracks.at(place.trackId);
    const SampleSpan samples = std::span(track.buffer).first(values);

    track.sound.ReadClipAudio(ReaderOf(hit), SoundStretch::of(clip), hit.position, MixingRate(), samples);
    if (hit.ref.isExAudio() && clip.attr.playsOneChannel()) {
        KeepChannel(samples, hit.ref.track() % 2 == 0 ? Channel::Left : Channel::Right);
    }
    m_composition.filters.ApplyAudioFilters(clip.audioFilters, place, samples);
    return {samples, clip.levelAt(hit.position)};
}

std::optional<MixInput> AudioMixer::ReadRow(int row, int frame, std::size_t values) {
    const std::optional<ClipHit> hit = m_composition.model.list.MapFrame(row, frame);
    if (!hit) return std::nullopt;
    return ReadTrack(*hit, values);
}

std::optional<MixInput> AudioMixer::MixMainAvAudio(int frame, std::size_t values) {
    const std::optional<int> transition = m_composition.model.list.FindTransitionAt(frame);
    return transition ? MixTransitionAudio(*transition, frame, values) : ReadRow(ROW_MAIN_AV, frame, values);
}

// A crossfade is in the clips' envelopes, if the user has asked for one.
MixInput AudioMixer::MixTransitionAudio(int transition, int frame, std::size_t values) {
    const EditList& list = m_composition.model.list;
    const int index = frame - list.Transitions()[transition].start;
    MixPass sides;
    for (const TransitionSide side : {TransitionSide::A, TransitionSide::B}) {
        if (const auto hit = list.MapTransitionFrame(transition, side, index))
            sides.Add(ReadTrack(*hit, values));
    }
    const SampleSpan sum = std::span(m_transitionBuffer).first(values);
    sides.MixInto(sum);
    return {sum};
}

// Without a project rate, a silent clip is not read, so that it leaves the picture tracks' rates alone.
AudioMixer::ExAudioInputs AudioMixer::MixExAudioTracks(int frame, std::size_t values) {
    const bool readsSilentClips = ProjectAudioRate::current().hertz() != 0;
    ExAudioInputs inputs;
    for (int track = 0; track < MAX_EX_AUDIO_TRACKS; ++track) {
        const std::optional<ClipHit> hit = m_composition.model.list.MapFrame(ExAudioRow(track), frame);
        if (hit && (readsSilentClips || hit->clip->levelAt(hit->position) != 0)) {
            inputs[track] = ReadTrack(*hit, values);
        }
    }
    return inputs;
}

// Without a project rate, the two picture tracks have no rate in common but their own.
bool AudioMixer::RatesClashAt(int frame) const {
    if (ProjectAudioRate::current().hertz() != 0) return false;
    const auto rateOn = [&](int row) {
        const std::optional<ClipHit> hit = m_composition.model.list.MapFrame(row, frame);
        return hit && ReaderOf(*hit).HasAudio() ? ReaderOf(*hit).GetFileAudioRate() : 0;
    };
    const int main = rateOn(ROW_MAIN_AV);
    const int insert = rateOn(ROW_INSERT_AV);
    return main != 0 && insert != 0 && main != insert;
}

}  // namespace vindral
