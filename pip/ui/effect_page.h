#pragma once

#include <span>

#include "pip/ui/page.h"

class QComboBox;

namespace vindral {

/// The in and out effects, which belong to the whole clip.
class CPipEffectPage : public CPipPage {
    Q_OBJECT

public:
    explicit CPipEffectPage(CPipModel& model);

    void Refresh() override;
    void AddTreeItems(CPresetTree& tree) const override;
    void ToggleEnable();

private:
    struct EffectControls {
        QCheckBox* enable;
        CNumberEdit* duration;
        QWidget* fromPosition;
        QComboBox* effect;
        QWidget* details;  ///< Holds all but `enable`.
    };

    /// A button that sets a duration to the `frames` which it finds from the host's position.
    QWidget* NewDurationButton(const char* name, const QString& text, Setter setter,
                               int (*frames)(SetupHost&));
    QComboBox* NewEffectList(const char* name, std::span<const char* const> effects, Setter setter);
    static void AddEffectRow(QGridLayout& grid, const EffectControls& controls, const QString& listLabel);

    QCheckBox* m_enable;
    EffectControls m_in;
    EffectControls m_out;
};

}  // namespace vindral
