#include "narration/ui/mixer_controls.h"

#include <QPainter>

namespace vindral {
namespace {

/// Runs `show` now and after every change of the mixer.
template <class Show>
void Follow(RecordingMixer& mixer, QWidget* control, Show show) {
    QObject::connect(&mixer, &RecordingMixer::Changed, control, show);
    show();
}

}  // namespace

ChannelVolumes CMixerBase::ReadValues() const {
    const MixerLine* line = m_mixer.Line(m_line);
    return line ? line->volumes : ChannelVolumes{};
}

CMixerFader::CMixerFader(RecordingMixer& mixer, MixerLine::Kind line, FaderType type, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), CMixerBase(mixer, line), m_type(type) {
    setRange(0, kFaderSteps);
    setPageStep(kFaderSteps / 8);
    if (type == FaderType::Balance) setValue(kFaderSteps / 2);
    Follow(mixer, this, [this] { SetHVSliderPos(); });
    connect(this, &QSlider::valueChanged, this, &CMixerFader::SetFaderValue);
}

void CMixerFader::Centre() {
    if (!isEnabled()) return;
    const QSignalBlocker appliedBelow(this);
    setValue(kFaderSteps / 2);
    SetFaderValue();
}

void CMixerFader::SetHVSliderPos() {
    const ChannelVolumes values = ReadValues();
    setEnabled(values.size() >= (m_type == FaderType::Main ? 1U : 2U));
    if (!isEnabled()) return;
    m_ratio = BalanceRatio(values).value_or(m_ratio);

    // A slider that already stands for these volumes stays: reading back rounds down, and would
    // undo every step to the right.
    if (isSliderDown() || VolumesForPosition(m_type, value(), values, m_ratio) == values) return;
    const QSignalBlocker notTheUsers(this);
    setValue(FaderPosition(m_type, values, m_ratio));
}

void CMixerFader::SetFaderValue() {
    const ChannelVolumes values = ReadValues();
    if (isEnabled() && !values.empty()) WriteValues(VolumesForPosition(m_type, value(), values, m_ratio));
}

CMixerSelectCheck::CMixerSelectCheck(RecordingMixer& mixer, MixerLine::Kind line, const QString& text,
                                     QWidget* parent)
    : QCheckBox(text, parent) {
    Follow(mixer, this, [this, &mixer, line] {
        const MixerLine* source = mixer.Line(line);
        setEnabled(source != nullptr);
        setChecked(source && source->name == mixer.ChosenSource());
    });
    // Some source is always recorded, so a box is cleared only by choosing another.
    connect(this, &QCheckBox::clicked, this, [&mixer, line] {
        if (const MixerLine* source = mixer.Line(line)) mixer.ChooseSource(source->name);
    });
}

CMixerMuteCheck::CMixerMuteCheck(RecordingMixer& mixer, const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {
    Follow(mixer, this, [this, &mixer] {
        const MixerLine* speakers = mixer.Line(MixerLine::Kind::Speakers);
        setEnabled(speakers != nullptr);
        setChecked(speakers && speakers->muted);
    });
    connect(this, &QCheckBox::clicked, &mixer, &RecordingMixer::SetSpeakersMuted);
}

CMixerNumber::CMixerNumber(RecordingMixer& mixer, MixerLine::Kind line, QWidget* parent)
    : QSpinBox(parent), CMixerBase(mixer, line) {
    setRange(0, kFullVolume);
    Follow(mixer, this, [this] { ShowValue(); });
    connect(this, &QSpinBox::valueChanged, this, &CMixerNumber::ApplyValue);
}

void CMixerNumber::ShowValue() {
    const ChannelVolumes values = ReadValues();
    setEnabled(!values.empty());
    const QSignalBlocker notTheUsers(this);
    if (!values.empty()) setValue(static_cast<int>(values.front()));
}

void CMixerNumber::ApplyValue(int value) {
    ChannelVolumes values = ReadValues();
    std::fill_n(values.begin(), std::min<std::size_t>(values.size(), 2), value);
    WriteValues(values);
}

CMixerDisplayWnd::CMixerDisplayWnd(RecordingMixer& mixer, MixerLine::Kind line,
                                   std::chrono::milliseconds period, QWidget* parent)
    : QWidget(parent), CMixerBase(mixer, line) {
    m_timer.setInterval(period);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void CMixerDisplayWnd::SetActive(bool active) { active ? m_timer.start() : m_timer.stop(); }

void CMixerDisplayWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter, ReadValues());
}

}  // namespace vindral
