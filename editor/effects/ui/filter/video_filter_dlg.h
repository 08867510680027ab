#pragma once

#include "editor/effects/ui/filter/clip_effects.h"
#include "editor/effects/ui/filter/filter_dialog.h"

namespace vindral {

class EffectSwitches;
class FilterListPanel;

/// "Video Filter": the filters, keys, picture-in-picture and background of a Main AV or Insert AV clip.
/// The preview follows every change.
///
/// As a host it stays inside the clip, and stops when asked to play while playing.
class CVideoFilterDlg : public FilterDialog {
    Q_OBJECT

public:
    CVideoFilterDlg(FilterTimeline& timeline, ClipRef clip, QWidget* parent = nullptr);

    /// In place of `exec`: switches the effect on and runs only its setup window, whose OK or Cancel
    /// counts as this dialog's.
    int ExecSetupOnly(FxBlock effect);

    int GetFormat() override;
    bool PlayRange(int first, int last) override;
    bool Seek(int frame) override;
    bool Stop() override;
    void PreviewChanged() override;
    int GetLuma(Point point) override;
    const std::uint8_t* GetFrameBuffer() override;
    const std::uint8_t* GetPreviewOpacity(bool pictureA) override;
    void SetPickPoint(Point point) override;
    void ParamChanged() override;

private:
    void LayOut();
    void RestoreClip() override;

    /// Refuses the request while the output is not to be had, or an earlier one is still being served.
    bool Serve(const std::function<bool()>& request);
    bool RunSetup(const std::function<bool()>& run);
    void BringPositionIntoClip();
    bool SetUpEffect(FxBlock effect);

    void Save();
    void Load();
    /// Gives the clip these effects, and shows them in the controls and in the preview.
    void Take(const ClipEffects& effects);

    ClipRef m_ref;
    ClipEffects m_backup;
    FilterListPanel* m_filters;
    EffectSwitches* m_switches;
    bool m_serving = false;
    /// The preview-changed request is the picture-in-picture setup's, and answered only while it runs.
    bool m_pipSetupRunning = false;
};

}  // namespace vindral
