#pragma once

#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QSlider;

namespace vindral {

/// The row under the preview: time code and status, the transport's buttons, and the shuttle.
class TransportBar : public QWidget {
    Q_OBJECT

public:
    /// `lengthTip` says of what the length is shown.
    explicit TransportBar(const QString& lengthTip, QWidget* parent = nullptr);

    /// Appends a group of buttons.
    void AddButtons(const QList<QAction*>& actions);

    void ShowTime(const QString& timecode);
    void ShowLength(const QString& timecode);
    void ShowStatus(const QString& status);
    /// Leaves the knob alone while the user holds it.
    void ShowShuttle(int speed, bool enabled);

signals:
    /// `speed` is an index of shuttle_speed.h.
    void ShuttleMoved(int speed);
    void ShuttleReleased();

private:
    QLabel* m_time;
    QLabel* m_length;
    QLabel* m_status;
    QHBoxLayout* m_buttons;
    QSlider* m_shuttle;
};

}  // namespace vindral
