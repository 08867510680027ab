#include "editor/engine/compose/filter_host.h"

#include <algorithm>
#include <array>

#include "devlib/halvo32.h"
#include "editor/effects/filter_param.h"
#include "editor/engine/compose/field_worker.h"
#include "editor/engine/compose/mixing_rate.h"
#include "editor/engine/edit/edit_list.h"

namespace vindral {
namespace {

int FormatCode(Standard standard) {
    constexpr int kNtsc = 4;
    constexpr int kPal = 8;
    constexpr int kHighestBasicLevel = 15;
    return (IsPal(standard) ? kPal : kNtsc) +
           (ZekGetAdjustment(ADJ_ENGINE_LEVEL) > kHighestBasicLevel ? 2 : 1);
}

FilterVideoSystem VideoSystem(Standard standard) {
    if (IsPal(standard)) return FilterVideoSystem::Pal;
    return ZekGetAdjustment(ADJ_DROP_FRAME) ? FilterVideoSystem::NtscDropFrame
                                            : FilterVideoSystem::NtscNonDrop;
}

template <class Visit>
void ForEachFilteredClip(const EditList& list, const Visit& visit) {
    for (int row = 0; row < kClipRows; ++row) {
        for (const Clip& clip : list.Clips(row)) {
            if (clip.videoFilters.IsEmpty() && clip.audioFilters.IsEmpty()) continue;
            visit(clip, FilterPlace::of(row, clip, clip.in));
        }
    }
}

void SetSamples(FilterSamples& descriptor, SampleSpan samples) {
    descriptor.samples = samples.data();
    descriptor.bytes = static_cast<int>(samples.size_bytes());
    descriptor.sampleCount = SampleCount(samples);
}

}  // namespace

FilterPlace FilterPlace::of(int row, const Clip& clip, int position) {
    const int trackId = row == ROW_MAIN_AV     ? clip.roll
                        : row == ROW_INSERT_AV ? kFilterTrackInsertAv
                                               : kFilterTrackFirstExAudio + row - ROW_EX_AUDIO_BASE;
    return {trackId, position - clip.in, clip.length};
}

void FilterHost::BeginClipFilters(bool lock) {
    if (m_locked) return;
    m_locked = lock;
    ForEachFilteredClip(m_list, [this](const Clip& clip, FilterPlace place) {
        BeginFilters(clip.videoFilters, clip.audioFilters, place);
    });
}

void FilterHost::EndClipFilters(bool force) {
    if (force) m_locked = false;
    if (m_locked) return;
    ForEachFilteredClip(m_list, [this](const Clip& clip, FilterPlace place) {
        EndFilters(clip.videoFilters, clip.audioFilters, place);
    });
}

void FilterHost::BeginFilters(const CClipFilterParam& video, const CClipFilterParam& audio,
                              FilterPlace place) const {
    const VideoFilterBlock videoBlock = VideoBlock(place);
    video.OpenAll(place.trackId, &videoBlock);
    video.StartAll(&videoBlock);

    const AudioFilterBlock audioBlock = AudioBlock(place);
    audio.OpenAll(place.trackId, &audioBlock);
    audio.StartAll(&audioBlock);
}

void FilterHost::EndFilters(const CClipFilterParam& video, const CClipFilterParam& audio,
                            FilterPlace place) const {
    const VideoFilterBlock videoBlock = VideoBlock(place);
    video.StopAll(&videoBlock);
    video.CloseAll(place.trackId, &videoBlock);

    const AudioFilterBlock audioBlock = AudioBlock(place);
    audio.StopAll(&audioBlock);
    audio.CloseAll(place.trackId, &audioBlock);
}

// Both fields are done before the next filter starts, so a filter may read the whole frame.
void FilterHost::ApplyVideoFilters(CDecodeCash& worker, const CClipFilterParam& filters, FilterPlace place,
                                   PictureView picture, PictureView scratch) {
    if (filters.IsEmpty()) return;
    const std::lock_guard lock(m_videoMutex);
    const VideoFilterBlock common = VideoBlock(place);

    PictureView source = picture;
    PictureView target = scratch;
    for (const auto& filter : filters.Filters()) {
        std::array<bool, 2> written{};
        worker.RunFields([&](Field field) {
            VideoFilterBlock block = common;
            block.source.pixels = source.data;
            block.target.pixels = target.data;
            block.source.field = block.target.field = FirstLine(field);
            written[FirstLine(field)] = filter->Process(&block);
        });
        if (written[0] && written[1]) std::swap(source, target);
    }
    if (source.data != picture.data) Copy(source, picture);
}

void FilterHost::ApplyAudioFilters(const CClipFilterParam& filters, FilterPlace place, SampleSpan samples) {
    if (filters.IsEmpty()) return;
    const std::lock_guard lock(m_audioMutex);
    AudioFilterBlock block = AudioBlock(place);
    m_audioScratch.resize(samples.size());

    SampleSpan source = samples;
    SampleSpan target = m_audioScratch;
    for (const auto& filter : filters.Filters()) {
        SetSamples(block.source, source);
        SetSamples(block.target, target);
        if (filter->Process(&block)) std::swap(source, target);
    }
    if (source.data() != samples.data()) std::ranges::copy(source, samples.begin());
}

VideoFilterBlock FilterHost::VideoBlock(FilterPlace place) const {
    const FilterPicture picture{.width = kFrameWidth, .height = Lines(m_standard), .pitch = kPicturePitch};
    return {.source = picture,
            .target = picture,
            .right = picture.width - 1,
            .bottom = picture.height - 1,
            .clipLength = place.clipLength,
            .frame = place.frame,
            .notRealTime = !m_realTime,
            .trackId = place.trackId,
            .formatCode = FormatCode(m_standard)};
}

AudioFilterBlock FilterHost::AudioBlock(FilterPlace place) const {
    const FilterSamples samples{.sampleRate = MixingRate()};
    return {.source = samples,
            .target = samples,
            .clipLength = place.clipLength,
            .frame = place.frame,
            .notRealTime = !m_realTime,
            .trackId = place.trackId,
            .videoSystem = VideoSystem(m_standard)};
}

}  // namespace vindral
