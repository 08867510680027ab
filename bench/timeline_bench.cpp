#include <QApplication>
#include <QMouseEvent>

#include "bench/measure.h"
#include "editor/timeline/edits/transitions.h"
#include "editor/timeline/timeline_wnd.h"
#include "editor/timeline/view/timeline_view.h"
#include "tests/device_support/test_device.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::bench {
namespace {

/// A pane 1920 pixels wide with 2,000 clips of one second, every tenth cut a dissolve.
class LongTimeline {
public:
    static constexpr int kClips = 2000;

    explicit LongTimeline(double zoom) {
        const auto file =
            test::MakeClip(m_folder / "clip.avi", {.frames = 60, .filter = "noise=alls=12:allf=t"});
        CMltAvi& engine = m_pane.Engine();
        engine.LoadPlugins();
        for (int clip = 0; clip < kClips; ++clip) engine.AppendMainAvClip(file, clip % 30, clip % 30 + 29);
        for (int clip = 1; clip < kClips; clip += 10)
            timeline::AddTransitionNear(engine, clip, 0, {.transitionFrames = 10});
        m_pane.resize(1920, 480);
        m_pane.show();
        m_pane.ResetForProject();
        view.SetZoom(zoom);
        do {
            QApplication::processEvents();
        } while (view.IsWaitingForThumbnails());
    }

    void Mouse(QEvent::Type type, QPoint point) {
        QMouseEvent event(type, point, point, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &event);
        QApplication::processEvents();
    }

private:
    test::TempFolder m_folder;
    test::TestDevice m_device{{.speed = 1}};
    CTimelineWnd m_pane;

public:
    timeline::TimelineView& view = *m_pane.findChild<timeline::TimelineView*>();
};

void RepaintTimeline(benchmark::State& state, double zoom) {
    LongTimeline scene(zoom);
    MeasureInD(state, 6, [&] {
        scene.view.Refresh();
        scene.view.viewport()->repaint();
    });
}
BENCHMARK_CAPTURE(RepaintTimeline, AllClips, 0.0);
BENCHMARK_CAPTURE(RepaintTimeline, NarrowClips, 0.45);
BENCHMARK_CAPTURE(RepaintTimeline, NamedClips, 0.62);
BENCHMARK_CAPTURE(RepaintTimeline, WideClips, 0.85);

/// With the repaint, and for a trim with its share of the preview's frames.
void DragStep(benchmark::State& state, int framesIntoClip) {
    LongTimeline scene(0.75);
    const timeline::Layout& layout = scene.view.GetLayout();
    const QPoint start(layout.scale.x(80 + framesIntoClip) + 2,
                       layout.RectOf(layout.LaneOf(timeline::ClipTrack(ROW_MAIN_AV), 1)).top() + 25);
    scene.Mouse(QEvent::MouseButtonPress, start);
    int step = 0;
    MeasureInD(state, 6, [&] { scene.Mouse(QEvent::MouseMove, start + QPoint(4 + ++step % 16 * 4, 0)); });
}
BENCHMARK_CAPTURE(DragStep, Trim, 0);
BENCHMARK_CAPTURE(DragStep, Move, 15);

}  // namespace
}  // namespace vindral::bench
