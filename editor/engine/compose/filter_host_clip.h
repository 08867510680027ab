#pragma once

#include "dv/picture.h"
#include "editor/engine/edit/clip_ref.h"
#include "plugins/api/filter_api.h"

namespace vindral {

class CAVIThread;
struct Clip;
struct Composition;

/// The table that every filter library gets. Its entries answer for the newest `FilterHostClip`.
const FilterHostCallbacks& HostCallbacksForFilters();

/// The clip that a filter dialog is editing. While this lives, compositors draw that clip from a
/// copy of its parameters (see `EditPreview`). All of it is for the windows' thread.
class FilterHostClip {
public:
    /// `transport` is the engine that shows the timeline.
    FilterHostClip(Composition& composition, CAVIThread& transport, ClipRef clip);
    FilterHostClip(const FilterHostClip&) = delete;
    FilterHostClip& operator=(const FilterHostClip&) = delete;
    ~FilterHostClip();

    /// Hands the clip's present parameters to the compositors.
    void UpdatePreview();
    /// The same, and shows the current frame again unless a job runs.
    void Refresh();

    /// The play head, counted from the clip's start.
    int GetPosition() const;
    /// Decodes the source frame so many frames after the clip's in point; -1 is `GetPosition()`, and
    /// one outside the source is its first. False while a job runs, or when it can't be read.
    bool GetFrame(int frame, RgbView picture) const;
    /// The same in any size, with rows padded to four bytes.
    bool GetFrame(int frame, std::uint8_t* target, Size size) const;

private:
    const Clip* FindClip() const;

    Composition& m_composition;
    CAVIThread& m_transport;
    ClipRef m_clip;
};

}  // namespace vindral
