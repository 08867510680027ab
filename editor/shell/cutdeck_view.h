#pragma once

#include <QSplitter>
#include <functional>
#include <limits>
#include <optional>

#include "dv/picture.h"

class QStackedWidget;

namespace vindral {

class CMltAvi;
class CPreviewWnd;
class CTimelineWnd;
class TransportBar;

/// The panes of the main window: the preview with a bar under it, and the timeline.
/// It holds no commands; those are the classes in `commands/`.
class CCutdeckView : public QSplitter {
    Q_OBJECT

public:
    explicit CCutdeckView(QWidget* parent = nullptr);
    ~CCutdeckView() override;

    CPreviewWnd& Preview() const { return *m_preview; }
    TransportBar& Bar() const { return *m_bar; }
    CTimelineWnd& Timeline() const { return *m_timeline; }
    CMltAvi& Engine() const;

    /// Shows another bar, which the view then owns, in place of the transport; null brings that back.
    void ShowBar(QWidget* bar);
    /// Moves the divider so that the picture has its normal size, as far as the window allows, and
    /// no wider than `widest`.
    void ShowFullPreviewSize(int widest = std::numeric_limits<int>::max());

    /// No tool has locked the timeline, and nothing is being captured, rendered or recorded to tape.
    bool TakesCommands() const;
    /// The same, while the timeline has frames and the output to show them on.
    bool CanPlay() const;
    /// The transport also works for a tool that has only locked the edits.
    bool CanMovePlayHead() const;

    /// The timeline's Play command. Playback that `ChangeEngine` interrupts goes on as asked here.
    void Play(bool marked);
    /// Holds for the playback that is running too.
    void SetLoop(bool loop);
    /// Starts the shuttle at an index of shuttle_speed.h, or gives the running one that speed.
    void ShuttleAt(int speed);
    /// Jobs read the engine's modes without a lock, so playback rests while `change` writes them.
    void ChangeEngine(const std::function<void()>& change);
    /// For a display or playback switch, which jobs read at each frame: playback goes on, paused or
    /// not, and a standing frame shows the change at once.
    void ChangeSwitch(const std::function<void()>& change);
    /// Shows the play head's frame again, without its sound.
    void ShowCurrentFrame();
    /// The play head's frame without the on-screen display; nothing when there is no output.
    std::optional<Picture> GrabFrameYuy2();

    /// Brings the preview's shape up to date, and blanks it while there is nothing to show.
    void UpdatePreview();

signals:
    /// A dialog that shows the timeline's pictures is about to open.
    void OutputNeeded();

private:
    CPreviewWnd* m_preview;
    TransportBar* m_bar;
    QStackedWidget* m_bars;
    CTimelineWnd* m_timeline;
    bool m_playsLoop = false;
    bool m_playsMarked = false;
};

}  // namespace vindral
