#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "graphics/ui/key_setup.h"

class QCheckBox;
class QFormLayout;
class QLabel;

namespace vindral {

class KeyPreview;

/// What the two key dialogs share: the preview with its frame slider, rows of sliders, and the live block.
class KeyDialog : public QDialog {
    Q_OBJECT

public:
    /// Puts the block back as it was.
    void reject() override;

protected:
    KeyDialog(KeyKind kind, Bytes& block, const KeySetupClip& clip, SetupHost* host, const QString& hint);

    /// The settings as the controls have them.
    virtual Bytes MakeBlock() const = 0;
    /// Makes the key take out the colour that the user has pointed at.
    virtual void KeyOut(Yuv picked) = 0;
    virtual void ResetSettings() = 0;

    /// `show` makes the control display its setting; it is called now and after each change.
    void AddControl(const QString& label, QWidget* control, std::function<void()> show);
    /// A slider with a number box, which edit `setting` in place.
    void AddSlider(const QString& label, int& setting, int least, int most);
    /// To be called when a setting has changed.
    void Publish();

private:
    QLayout* MakePreviewColumn();
    QWidget* MakeFrameSlider();
    QWidget* MakeButtons();
    void ShowFrame(int frame);
    void ShowPicture(ConstRgbView picture);
    void ShowKey();
    void Pick(QPoint pixel);
    void SetBlock(const Bytes& block);

    KeyKind m_kind;
    Bytes& m_block;
    const Bytes m_blockAtStart;
    const KeySetupClip& m_clip;
    SetupHost* m_host;
    QString m_hint;
    KeyPreview* m_preview;
    QLabel* m_hintLabel;
    QCheckBox* m_showKey;
    QFormLayout* m_form;
    std::vector<std::function<void()>> m_showControls;
};

}  // namespace vindral
