#pragma once

#include <atomic>
#include <mutex>

#include "dv/picture.h"
#include "editor/engine/compose/mix_kernels.h"
#include "editor/engine/edit/clip.h"
#include "plugins/api/filter_api.h"

namespace vindral {

class CDecodeCash;
class EditList;

/// Where in which clip a filter works.
struct FilterPlace {
    int trackId = 0;
    int frame = 0;  ///< Within the clip.
    int clipLength = 0;

    /// `position` is counted like the clip's in point.
    static FilterPlace of(int row, const Clip& clip, int position);
};

/// Runs the clips' video and audio filters. Threads take turns at each kind.
class FilterHost {
public:
    FilterHost(const EditList& list, Standard standard) : m_list(list), m_standard(standard) {}

    /// Opens and starts the filters of every clip. A setup dialog begins them with `lock`: until it
    /// ends them with `force`, the jobs that it starts neither begin nor end them.
    void BeginClipFilters(bool lock = false);
    void EndClipFilters(bool force = false);

    /// The same for two lists that belong to no clip of the timeline.
    void BeginFilters(const CClipFilterParam& video, const CClipFilterParam& audio, FilterPlace place) const;
    void EndFilters(const CClipFilterParam& video, const CClipFilterParam& audio, FilterPlace place) const;

    /// What filters are told. On while the timeline plays or shuttles at normal speed, while
    /// transitions are pre-rendered, and during an export.
    void SetRealTime(bool realTime) { m_realTime = realTime; }

    /// Both filter in place. One that fails is passed over.
    void ApplyVideoFilters(CDecodeCash& worker, const CClipFilterParam& filters, FilterPlace place,
                           PictureView picture, PictureView scratch);
    void ApplyAudioFilters(const CClipFilterParam& filters, FilterPlace place, SampleSpan samples);

private:
    VideoFilterBlock VideoBlock(FilterPlace place) const;
    AudioFilterBlock AudioBlock(FilterPlace place) const;

    const EditList& m_list;
    const Standard m_standard;
    std::atomic<bool> m_locked = false;
    std::atomic<bool> m_realTime = false;

    std::mutex m_videoMutex;
    std::mutex m_audioMutex;
    Samples m_audioScratch;
};

}  // namespace vindral
