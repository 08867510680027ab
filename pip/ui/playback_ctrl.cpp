#include "pip/ui/playback_ctrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "platform/setup_host.h"
#include "widgets/icons.h"

namespace vindral {

PlaybackCtrl::PlaybackCtrl(SetupHost* host, QWidget* parent)
    : QWidget(parent),
      m_host(host),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_timecode(new QLabel(this)) {
    if (m_host) {
        const int format = m_host->GetFormat();
        m_format = {StandardFor(format & SetupHost::kPal), (format & SetupHost::kDropFrame) != 0};
        m_length = std::max(m_host->GetLength(), 1);
        m_frame = Limited(m_host->GetPosition());
        m_host->SetPositionCallback([this](int frame) {
            if (!m_slider->isSliderDown()) MoveTo(frame);
        });
    }
    setEnabled(m_host != nullptr);
    CreateControls();
    ShowFrame();
    QTimer::singleShot(0, this, &PlaybackCtrl::CurrentFrameChanged);
}

PlaybackCtrl::~PlaybackCtrl() {
    if (m_host) m_host->SetPositionCallback({});
}

void PlaybackCtrl::CreateControls() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    const auto addButton = [&](const char* name, Icon icon, const QString& tip, auto action) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(MakeIcon(icon));
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        connect(button, &QToolButton::clicked, this, action);
        row->addWidget(button);
        return button;
    };
    addButton("play", Icon::Play, tr("Play"), [this] { Play(); });
    addButton("stop", Icon::Stop, tr("Stop"), [this] { m_host->Stop(); });
    addButton("back", Icon::StepBack, tr("Previous Frame"), [this] {
        Seek(m_frame - 1);
    })->setAutoRepeat(true);
    addButton("forward", Icon::StepForward, tr("Next Frame"), [this] {
        Seek(m_frame + 1);
    })->setAutoRepeat(true);

    m_slider->setRange(0, m_length - 1);
    m_slider->setPageStep(m_format.framesPerSecond());
    connect(m_slider, &QSlider::valueChanged, this, &PlaybackCtrl::Seek);
    row->addWidget(m_slider, 1);
    row->addWidget(m_timecode);
}

int PlaybackCtrl::Limited(int frame) const { return std::clamp(frame, 0, m_length - 1); }

void PlaybackCtrl::Play() {
    if (m_frame == m_length - 1) Seek(0);
    m_host->PlayRange(0, m_length - 1);
}

void PlaybackCtrl::Seek(int frame) { MoveTo(m_host->Seek(Limited(frame)) ? frame : m_frame); }

void PlaybackCtrl::MoveTo(int frame) {
    const int before = std::exchange(m_frame, Limited(frame));
    ShowFrame();
    if (m_frame != before) emit CurrentFrameChanged();
}

void PlaybackCtrl::ShowFrame() {
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(m_frame);
    m_timecode->setText(QString::fromStdString(TimecodeText(m_frame, m_format)));
}

}  // namespace vindral
