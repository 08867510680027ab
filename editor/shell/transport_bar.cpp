#include "editor/shell/transport_bar.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "editor/engine/playback/shuttle_speed.h"

namespace vindral {
namespace {

constexpr QSize kIconSize{24, 24};
constexpr int kGroupGap = 12;
constexpr int kShuttleWidth = 150;
constexpr qreal kTimeFontScale = 1.8;

QLabel* MakeTimeLabel(const char* name, const QString& tip, qreal fontScale) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setToolTip(tip);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(label->font().pointSizeF() * fontScale);
    label->setFont(font);
    return label;
}

/// The two sides share the spare width evenly whatever they show, so that the buttons stand still.
QWidget* MakeSide(std::initializer_list<QWidget*> widgets, Qt::Alignment alignment) {
    auto* side = new QWidget;
    side->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(side);
    row->setContentsMargins({});
    row->setSpacing(kGroupGap);
    for (QWidget* widget : widgets) row->addWidget(widget);
    row->insertStretch(alignment == Qt::AlignRight ? 0 : row->count());
    return side;
}

}  // namespace

TransportBar::TransportBar(const QString& lengthTip, QWidget* parent)
    : QWidget(parent),
      m_time(MakeTimeLabel("time", tr("Position"), kTimeFontScale)),
      m_length(MakeTimeLabel("length", lengthTip, 1)),
      m_status(new QLabel),
      m_buttons(new QHBoxLayout),
      m_shuttle(new QSlider(Qt::Horizontal)) {
    m_status->setObjectName("status");
    m_buttons->setSpacing(0);

    m_shuttle->setToolTip(tr("Shuttle: drag to play faster, slower or backwards"));
    m_shuttle->setRange(-kMaxShuttleIndex, kMaxShuttleIndex);
    m_shuttle->setPageStep(1);
    m_shuttle->setTickInterval(kMaxShuttleIndex);
    m_shuttle->setTickPosition(QSlider::TicksBelow);
    m_shuttle->setFixedWidth(kShuttleWidth);
    m_shuttle->setFocusPolicy(Qt::NoFocus);
    connect(m_shuttle, &QSlider::valueChanged, this, &TransportBar::ShuttleMoved);
    connect(m_shuttle, &QSlider::sliderReleased, this, &TransportBar::ShuttleReleased);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kGroupGap, 4, kGroupGap, 4);
    row->addWidget(MakeSide({m_time, m_status}, Qt::AlignLeft), 1);
    row->addLayout(m_buttons);
    row->addWidget(MakeSide({m_shuttle, m_length}, Qt::AlignRight), 1);
}

void TransportBar::AddButtons(const QList<QAction*>& actions) {
    if (!m_buttons->isEmpty()) m_buttons->addSpacing(kGroupGap);
    for (QAction* action : actions) {
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setIconSize(kIconSize);
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons->addWidget(button);
    }
}

void TransportBar::ShowTime(const QString& timecode) { m_time->setText(timecode); }

void TransportBar::ShowLength(const QString& timecode) { m_length->setText(timecode); }

void TransportBar::ShowStatus(const QString& status) { m_status->setText(status); }

void TransportBar::ShowShuttle(int speed, bool enabled) {
    const QSignalBlocker silent(m_shuttle);
    m_shuttle->setEnabled(enabled);
    if (!m_shuttle->isSliderDown() && m_shuttle->value() != speed) m_shuttle->setValue(speed);
}

}  // namespace vindral
