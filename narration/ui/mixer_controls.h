#pragma once

#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include "narration/fader_law.h"
#include "narration/ui/recording_mixer.h"

// Controls that are bound to the mixer: using one writes the mixer, and a change made anywhere
// moves it. A control whose line is missing is disabled.

namespace vindral {

/// The binding of a control to the volumes of one line.
class CMixerBase {
protected:
    CMixerBase(RecordingMixer& mixer, MixerLine::Kind line) : m_mixer(mixer), m_line(line) {}
    ~CMixerBase() = default;

    /// Empty when the line is missing.
    ChannelVolumes ReadValues() const;
    bool WriteValues(const ChannelVolumes& values) { return m_mixer.SetVolumes(m_line, values); }

private:
    RecordingMixer& m_mixer;
    MixerLine::Kind m_line;
};

class CMixerFader : public QSlider, private CMixerBase {
public:
    CMixerFader(RecordingMixer& mixer, MixerLine::Kind line, FaderType type, QWidget* parent = nullptr);

    /// Moves the slider to the middle and applies it.
    void Centre();

private:
    void SetHVSliderPos();
    void SetFaderValue();

    FaderType m_type;
    double m_ratio = 0;  ///< Outlasts a silent line, so that turning it up again keeps the balance.
};

/// Ticked while its line is the one being recorded.
class CMixerSelectCheck : public QCheckBox {
public:
    CMixerSelectCheck(RecordingMixer& mixer, MixerLine::Kind line, const QString& text,
                      QWidget* parent = nullptr);
};

/// Ticked while the speakers are muted.
class CMixerMuteCheck : public QCheckBox {
public:
    CMixerMuteCheck(RecordingMixer& mixer, const QString& text, QWidget* parent = nullptr);
};

/// A line's volume as a number.
class CMixerNumber : public QSpinBox, private CMixerBase {
public:
    CMixerNumber(RecordingMixer& mixer, MixerLine::Kind line, QWidget* parent = nullptr);

private:
    void ShowValue();
    void ApplyValue(int value);
};

/// The base of a display that draws a line's volumes, anew at every period while it is active.
class CMixerDisplayWnd : public QWidget, private CMixerBase {
public:
    CMixerDisplayWnd(RecordingMixer& mixer, MixerLine::Kind line, std::chrono::milliseconds period,
                     QWidget* parent = nullptr);

    void SetActive(bool active);

protected:
    virtual void Draw(QPainter& painter, const ChannelVolumes& values) = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
};

}  // namespace vindral
