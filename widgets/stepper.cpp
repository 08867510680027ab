#include "widgets/stepper.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace vindral {

Stepper::Stepper(QString widestText, QWidget* parent)
    : QAbstractSpinBox(parent), m_widestText(std::move(widestText)) {
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    connect(lineEdit(), &QLineEdit::textEdited, this, &Stepper::TextEdited);
}

void Stepper::SetText(const QString& text) {
    if (text != lineEdit()->text()) lineEdit()->setText(text);
}

int Stepper::Number() const {
    const long long number = std::strtoll(text().toUtf8().constData(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

QSize Stepper::sizeHint() const {
    ensurePolished();
    const QSize content(fontMetrics().horizontalAdvance(m_widestText + "  "),
                        lineEdit()->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

void Stepper::stepBy(int steps) {
    // Qt multiplies by ten for Ctrl; here the modifiers are StepSize's business.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)) steps = std::clamp(steps, -1, 1);

    // A held button or key steps many times a second; separate clicks don't.
    constexpr int kLongestRepeatMs = 120;
    if (!m_sinceLastStep.isValid() || m_sinceLastStep.hasExpired(kLongestRepeatMs)) m_sinceFirstStep.start();
    const auto heldSeconds = static_cast<int>(m_sinceFirstStep.elapsed() / 1000);
    emit Stepped(steps * StepSize(heldSeconds));
    m_sinceLastStep.start();
}

TimecodeStepper::TimecodeStepper(Standard standard, QWidget* parent)
    : Stepper(QStringLiteral("00:00:00:00"), parent), m_standard(standard) {}

int TimecodeStepper::StepSize(int heldSeconds) const {
    const int second = FramesPerSecond(m_standard);
    const int minute = 60 * second;
    constexpr int kSecondsPerGear = 3;
    const std::array gears = {1, m_heldSecond, 10 * m_heldSecond, 60 * m_heldSecond};
    const int step = gears[std::min<std::size_t>(heldSeconds / kSecondsPerGear, gears.size() - 1)];

    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (modifiers.testFlag(Qt::ShiftModifier)) return step * second;
    if (modifiers.testFlag(Qt::ControlModifier)) return step * minute;
    return step;
}

}  // namespace vindral
