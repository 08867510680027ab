#pragma once

#include <QAbstractSpinBox>
#include <QElapsedTimer>

#include "dv/standard.h"

namespace vindral {

/// A line of free text with up and down buttons. It holds no value: the buttons, the arrow keys and
/// the wheel only report steps, and the owner parses, limits and shows the text.
/// `editingFinished` tells of Enter and of lost focus.
class Stepper : public QAbstractSpinBox {
    Q_OBJECT

public:
    /// Wide enough for `widestText`.
    explicit Stepper(QString widestText = QStringLiteral("-9999"), QWidget* parent = nullptr);

    /// Emits nothing.
    void SetText(const QString& text);
    void SetNumber(int number) { SetText(QString::number(number)); }
    /// The number that the text starts with, limited to an int; 0 when there is none.
    int Number() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void stepBy(int steps) override;

signals:
    /// Positive is up.
    void Stepped(int amount);
    /// The user has typed.
    void TextEdited(const QString& text);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    /// What one step is worth, when steps have followed each other for that many seconds.
    virtual int StepSize(int /*heldSeconds*/) const { return 1; }

private:
    QString m_widestText;
    QElapsedTimer m_sinceFirstStep;
    QElapsedTimer m_sinceLastStep;
};

/// A stepper for a time code, whose steps are frames. Held down, it goes on to seconds, ten seconds
/// and minutes, three seconds apart. Shift multiplies a step by a second, Ctrl by a minute.
class TimecodeStepper : public Stepper {
    Q_OBJECT

public:
    explicit TimecodeStepper(Standard standard, QWidget* parent = nullptr);

    /// The frames that a held button takes for a second; at first the standard's.
    void SetHeldSecond(int frames) { m_heldSecond = frames; }

protected:
    int StepSize(int heldSeconds) const override;

private:
    Standard m_standard;
    int m_heldSecond = FramesPerSecond(m_standard);
};

}  // namespace vindral
