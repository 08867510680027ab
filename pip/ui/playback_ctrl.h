#pragma once

#include <QWidget>

#include "dv/timecode.h"

class QLabel;
class QSlider;

namespace vindral {

class SetupHost;

/// A strip that plays and seeks the clip through the host, and follows the host's position.
class PlaybackCtrl : public QWidget {
    Q_OBJECT

public:
    /// Without a host it is disabled, and stays at frame 0.
    PlaybackCtrl(SetupHost* host, QWidget* parent);
    ~PlaybackCtrl() override;

    int GetCurrentFrame() const { return m_frame; }

signals:
    /// Once when the strip is new, and then only when the frame is another one.
    void CurrentFrameChanged();

private:
    void CreateControls();
    int Limited(int frame) const;
    void Play();
    void Seek(int frame);
    void MoveTo(int frame);
    void ShowFrame();

    SetupHost* m_host;
    int m_length = 1;
    int m_frame = 0;
    TimecodeFormat m_format;
    QSlider* m_slider;
    QLabel* m_timecode;
};

}  // namespace vindral
