#pragma once

#include <QGroupBox>
#include <map>

#include "editor/effects/ui/dialog_memory.h"
#include "editor/engine/edit/clip_fx_param.h"

class QCheckBox;
class QGridLayout;

namespace vindral {

class ColorButton;

/// The "Effect" group of the video filter dialog: the keys, which only Insert AV clips have, the
/// picture-in-picture, and the background, which only Main AV clips have. It changes `fx` in place.
class EffectSwitches : public QGroupBox {
    Q_OBJECT

public:
    EffectSwitches(CClipFxParam& fx, bool onMainAv);

    /// After `fx` was changed from outside.
    void ShowSwitches();
    /// As a click would. One key switches the other off.
    void Switch(FxBlock effect, bool on);

signals:
    void Changed();
    void SetupRequested(vindral::FxBlock effect);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddEffect(QGridLayout& grid, FxBlock effect, const char* name, const QString& text,
                   const QString& setupText);
    void AddBackground(QGridLayout& grid);

    CClipFxParam& m_fx;
    bool m_onMainAv;
    CustomColorScope m_customColors;
    std::map<FxBlock, QCheckBox*> m_switches;
    ColorButton* m_colour;
    QCheckBox* m_videoBackground;
};

}  // namespace vindral
