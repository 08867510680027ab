#pragma once

#include "editor/effects/ui/filter/filter_dialog.h"
#include "editor/engine/edit/clip_filter_param.h"

namespace vindral {

/// "Audio Filter": the audio filters of a clip on any track.
///
/// As a host it refuses nothing, seeks beyond the clip, and starts over when asked to play while playing.
class CAudioFilterDlg : public FilterDialog {
    Q_OBJECT

public:
    CAudioFilterDlg(FilterTimeline& timeline, ClipRef clip, QWidget* parent = nullptr);

    /// Never with `kPal`.
    int GetFormat() override;

private:
    void RestoreClip() override;

    CClipFilterParam m_backup;
};

}  // namespace vindral
