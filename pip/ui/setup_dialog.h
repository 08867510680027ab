#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "pip/model.h"
#include "pip/ui/layout_preview.h"

class QLayout;
class QPushButton;

namespace vindral {

class CPipMotionPage;
class CPipPage;
class PlaybackCtrl;

struct PipSetupOptions {
    SetupHost* parent = nullptr;
    SetupHost* notify = nullptr;
    PreviewPictures pictures;
    bool hideReverse = false;
};

/// The "Picture in Picture" dialog. It edits the model in place: undoing a cancelled dialog is the host's
/// business.
class CPipSetupDlg : public QDialog, private PipModelDialog {
    Q_OBJECT

public:
    CPipSetupDlg(CPipModel& model, const PipSetupOptions& options);
    ~CPipSetupDlg() override;

private:
    void UpdateParam() override;
    void UpdatePages() override;
    int GetCurrentFrame() const override;

    QWidget* CreatePages();
    QLayout* CreateSideColumn(bool hideReverse);
    QWidget* CreatePresetButtons();

    void ShowPresetMenu(QWidget* button, bool withReadOnly,
                        const std::function<void(const std::string&)>& choose);
    void OnLoadPreset(const std::string& name);
    void OnDeletePreset(const std::string& name);

    CPipModel& m_model;
    CPipLayoutPreview* m_preview;
    PlaybackCtrl* m_playback;
    CPipMotionPage* m_motionPage = nullptr;
    std::vector<CPipPage*> m_pages;
};

}  // namespace vindral
