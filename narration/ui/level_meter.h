#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <span>
#include <vector>

namespace vindral {

/// Bars of green, yellow and red segments, with a held peak and a timed decay.
class CLevelMeter : public QWidget {
public:
    enum class Markers { None, WithDimSegments, Only };

    struct Style {
        QColor background{0, 0, 0};
        QColor green{0, 166, 0};
        QColor yellow{219, 219, 0};
        QColor red{220, 14, 30};
        int greenLimit = 16;
        int yellowLimit = 24;
        int maximum = 32;
        int holdTicks = 10;
        Markers markers = Markers::None;
        bool peakLine = true;  ///< Only a vertical meter has one.
    };

    struct Bar {
        int level;
        int peak;
        int hold;
    };

    CLevelMeter(Qt::Orientation orientation, const Style& style, QWidget* parent = nullptr);

    /// Ignored when either is 0. All bars start fully lit.
    void SetRange(int bars, int segments);
    /// While the decay timer is on, its next tick shows the values.
    bool SetValues(std::span<const int> values, int firstBar = 0);
    const std::vector<Bar>& Bars() const { return m_bars; }

    void StartDecayTimer(std::chrono::milliseconds delay);
    /// False when it was off.
    bool StopDecayTimer();
    virtual void DecayStep();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Returns whether anything moved or is still held.
    bool Decay(Bar& bar) const;

    int DrawnSegments() const;
    int InSegments(int value) const { return value * DrawnSegments() / m_style.maximum; }
    QRect Cell(int bar, int segment) const;
    QRect WithoutMargins(const QRect& cell) const;
    QColor SegmentColor(const Bar& bar, int segment) const;
    void PaintBar(QPainter& painter, int bar) const;
    void PaintMarker(QPainter& painter, const QRect& cell) const;

    Qt::Orientation m_orientation;
    Style m_style;
    int m_segments = 0;
    std::vector<Bar> m_bars;
    bool m_decays = false;  ///< Stays set while the timer rests for want of anything to do.
    QTimer m_timer;
};

}  // namespace vindral
