#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include "bench/measure.h"
#include "editor/shell/cutdeck_app.h"
#include "editor/shell/main_frame.h"
#include "editor/timeline/timeline_wnd.h"
#include "tests/support/commands.h"
#include "tests/support/sandbox.h"

namespace vindral::bench {
namespace {

using namespace std::chrono_literals;

void RunEventLoop(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void StartAndPaint(CCutdeckApp& app) {
    app.InitInstance();
    while (!app.MainFrame().windowHandle()->isExposed()) QCoreApplication::processEvents();
    app.MainFrame().repaint();
}

/// From the application object to the first painted window. Loading the libraries is not in it.
void EditorStartUp(benchmark::State& state) {
    const double unit = DecodeUnit();
    for ([[maybe_unused]] const auto iteration : state) {
        const double start = ProcessorSeconds();
        CCutdeckApp app;
        StartAndPaint(app);
        Report(state, (ProcessorSeconds() - start) / unit, 600, "D");
    }
}
BENCHMARK(EditorStartUp)->Iterations(1);

/// The editor stands on a frame of a clip, with the output running.
void EditorIdle(benchmark::State& state) {
    constexpr auto kRest = 4s;
    const test::TempFolder folder;
    const std::filesystem::path files[] = {test::MakeClip(folder / "clip.avi")};
    CCutdeckApp app;
    StartAndPaint(app);
    app.MainFrame().View().Timeline().AddFiles(files);
    RunEventLoop(1s);

    for ([[maybe_unused]] const auto iteration : state) {
        const double start = ProcessorSeconds();
        RunEventLoop(kRest);
        Report(state, 100 * (ProcessorSeconds() - start) / kRest.count(), 2, "% of a core");
    }
}
BENCHMARK(EditorIdle)->Iterations(1);

}  // namespace
}  // namespace vindral::bench
