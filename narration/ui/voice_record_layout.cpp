// The voice-over dialog's controls, and what each is wired to.

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "narration/ui/level_meter.h"
#include "narration/ui/mixer_controls.h"
#include "narration/ui/voice_record_dialog.h"
#include "widgets/stepper.h"

namespace vindral {
namespace {

template <class Widget>
Widget* Named(const QString& name, Widget* widget) {
    widget->setObjectName(name);
    return widget;
}

QLayout* SideBySide(QWidget* left, QWidget* right) {
    auto* row = new QHBoxLayout;
    row->addWidget(left, 1);
    row->addWidget(right);
    return row;
}

CLevelMeter* NewChannelMeter() {
    auto* meter = new CLevelMeter(Qt::Horizontal, {});
    meter->SetRange(1, kMeterSegments);
    meter->setFixedSize(meter->sizeHint());
    meter->StartDecayTimer(std::chrono::milliseconds(50));
    meter->SetValues(std::array{0});
    return meter;
}

/// Spreads the scale's numbers under the meter, four segments each.
QWidget* NewScale(const QString& text, int width) {
    auto* scale = new QWidget;
    scale->setFixedWidth(width);
    auto* row = new QHBoxLayout(scale);
    row->setContentsMargins({});
    row->setSpacing(0);
    QStringList marks = text.split(' ', Qt::SkipEmptyParts);
    const QString unit = marks.takeLast();
    marks.last() += ' ' + unit;
    for (const QString& mark : marks) row->addWidget(new QLabel(mark), 1, Qt::AlignRight);
    return scale;
}

}  // namespace

QLayout* CVoiceRecordDlg::BuildDeviceAndMeters() {
    m_devices = Named("device", new QComboBox);
    m_devices->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(m_devices, &QComboBox::activated, this,
            [this] { m_mixer.ChooseSource(m_devices->currentData().toString().toStdString()); });
    m_formats = Named("formats", new QListWidget(this));
    m_formats->hide();
    m_leftMeter = Named("leftMeter", NewChannelMeter());
    m_rightMeter = Named("rightMeter", NewChannelMeter());

    auto* form = new QFormLayout;
    form->addRow(tr("Device : "), m_devices);
    form->addRow(tr("L : "), m_leftMeter);
    form->addRow(tr("R : "), m_rightMeter);
    form->addRow(QString(), NewScale(tr(" -36  -24  -18  -12   -9   -6   -3   0 dB"), m_leftMeter->width()));
    return form;
}

QWidget* CVoiceRecordDlg::BuildSourceGroup(MixerLine::Kind line, const QString& name, const QString& title) {
    auto* balance = Named(name + "Balance", new CMixerFader(m_mixer, line, FaderType::Balance));
    auto* reset = Named(name + "Reset", new QPushButton(tr("Reset")));
    reset->setAutoDefault(false);
    reset->setEnabled(line == MixerLine::Kind::LineIn || balance->isEnabled());
    connect(reset, &QPushButton::clicked, balance, &CMixerFader::Centre);

    auto* group = new QGroupBox;
    auto* form = new QFormLayout(group);
    form->addRow(Named(name, new CMixerSelectCheck(m_mixer, line, title)));
    form->addRow(tr("Volume : "), Named(name + "Volume", new CMixerFader(m_mixer, line, FaderType::Main)));
    form->addRow(tr("Balance : "), SideBySide(balance, reset));
    return group;
}

QLayout* CVoiceRecordDlg::BuildSwitches() {
    auto* monaural = Named("monaural", new QCheckBox(tr("Monaural")));
    monaural->setChecked(m_choices.monaural);
    connect(monaural, &QCheckBox::toggled, this, [this](bool on) {
        m_choices.monaural = on;
        m_capture.SetMono(on);
    });
    return SideBySide(Named("mute", new CMixerMuteCheck(m_mixer, tr("Out Volume All Mute"))), monaural);
}

QLayout* CVoiceRecordDlg::BuildPlacing(int trackCount, int trackIndex) {
    m_tracks = Named("track", new QComboBox);
    for (int track = 1; track <= trackCount; ++track) m_tracks->addItem(QString("A%1").arg(track));
    m_tracks->setCurrentIndex(std::min(trackIndex, trackCount - 1));

    m_offsetSlider = Named("offsetSlider", new QSlider(Qt::Horizontal));
    m_offsetSlider->setRange(-kLargestInOffset, kLargestInOffset);
    m_offsetNumber = Named("offset", new Stepper("-20"));
    connect(m_offsetSlider, &QSlider::valueChanged, this, &CVoiceRecordDlg::SetInOffset);
    connect(m_offsetNumber, &Stepper::Stepped, this, [this](int step) { SetInOffset(InOffset() + step); });
    connect(m_offsetNumber, &Stepper::TextEdited, this, &CVoiceRecordDlg::OnInOffsetTyped);
    connect(m_offsetNumber, &Stepper::editingFinished, this, [this] { SetInOffset(InOffset()); });

    auto* form = new QFormLayout;
    form->addRow(tr("Audio Track : "), m_tracks);
    form->addRow(tr("IN Offest : "), SideBySide(m_offsetSlider, m_offsetNumber));
    return form;
}

QLayout* CVoiceRecordDlg::BuildButtons() {
    m_start = Named("start", new QPushButton(tr("&Start")));
    m_start->setDefault(true);
    auto* cancel = Named("cancel", new QPushButton(tr("&Cancel")));
    connect(m_start, &QPushButton::clicked, this, &CVoiceRecordDlg::OnStart);
    connect(cancel, &QPushButton::clicked, this, &CVoiceRecordDlg::reject);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_start);
    row->addWidget(cancel);
    return row;
}

}  // namespace vindral
