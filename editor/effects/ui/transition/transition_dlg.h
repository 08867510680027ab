#pragma once

#include <QDialog>
#include <optional>

#include "dv/timecode.h"
#include "editor/effects/effect_param.h"

class QListWidget;

namespace vindral {

class CMltAvi;
class TimecodeStepper;

/// "Transition": an effect's type, its own settings and the duration. It changes the effect as the
/// user goes and puts it back on Cancel; the duration is the caller's to apply.
class CTransitionDlg : public QDialog {
    Q_OBJECT

public:
    /// For a transition of the timeline, which must exist.
    CTransitionDlg(CMltAvi& engine, int transition, QWidget* parent = nullptr);
    /// For an effect outside it: the default transition.
    CTransitionDlg(CMltAvi& engine, CEffectParam& effect, int duration, QWidget* parent = nullptr);

    CEffectParam& Effect() const { return m_effect; }
    /// kNone for an effect outside the timeline.
    int TransitionIndex() const { return m_transition; }
    int Duration() const { return m_duration; }
    /// Limited to 1 and up, and to an int.
    void SetDuration(std::int64_t frames);

    /// Gives the effect that type, with a wipe pattern laid over the type's block as far as both reach.
    /// A type that is not installed changes nothing.
    void ApplyWipeSettings(const std::string& name, ConstByteSpan pattern);

    /// Runs the dialog, starting from that wipe; with no name, from the effect as it is.
    int ExecForWipe(const std::string& name, ConstByteSpan pattern);
    int exec() override { return ExecForWipe({}, {}); }
    void done(int result) override;

private:
    void LayOut();
    void ShowType();
    void OnSelChangeTypes(const QString& name);
    void OnConfig();
    void TakeTypedDuration();
    /// In the device's time code, "00:00:01:00" or with ";" before the frames where they drop.
    QString FramesToTimecode(int frames) const;
    /// 0 for a text without digits or beyond 31 bits.
    int ParseDuration(const QString& text) const;
    /// Without a block the type's settings window opens.
    void Configure(const std::string& name, std::optional<ConstByteSpan> block);

    CMltAvi& m_engine;
    CEffectParam& m_effect;
    CEffectParam m_saved;
    int m_transition;
    int m_duration = 1;
    TimecodeFormat m_format;
    QListWidget* m_types;
    QPushButton* m_config;
    TimecodeStepper* m_durationField;
};

}  // namespace vindral
