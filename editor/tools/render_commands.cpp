#include "editor/tools/render_commands.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>

#include "editor/engine/mlt_avi.h"
#include "editor/engine/render/exporter.h"
#include "platform/wait.h"
#include "widgets/qt_conversions.h"

namespace vindral {
namespace {

struct RenderCommands {
    Q_DECLARE_TR_FUNCTIONS(vindral::RenderCommands)
};

}  // namespace

bool ExportTimeline(QWidget* parent, CMltAvi& engine, FrameRange range, const Exporter& exporter,
                    const std::filesystem::path& file) {
    const QString text = RenderCommands::tr("Exporting %1").arg(PathText(file.filename()));
    return RunWithProgress(parent, text, [&](const RenderProgress& progress) {
        return exporter.Export(engine, range, file, progress) == ExportStatus::Done;
    });
}

bool PreRenderSegments(QWidget* parent, CMltAvi& engine, FrameRange range) {
    return RunWithProgress(parent, RenderCommands::tr("Rendering effects"),
                           [&](const RenderProgress& progress) {
                               engine.CollectRenderSegments();
                               return engine.RenderSegments(range.start, range.last(), progress);
                           });
}

bool PreRenderTransitions(QWidget* parent, CMltAvi& engine) {
    return RunWithProgress(parent, RenderCommands::tr("Rendering transitions"),
                           [&](const RenderProgress& progress) { return engine.RenderAllEffects(progress); });
}

bool PreRenderTransition(QWidget* parent, CMltAvi& engine, int transition) {
    return RunWithProgress(
        parent, RenderCommands::tr("Rendering the transition"),
        [&](const RenderProgress& progress) { return engine.RenderTransition(transition, progress); });
}

bool RunWithProgress(QWidget* parent, const QString& text,
                     const std::function<bool(const RenderProgress&)>& work) {
    QProgressDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::applicationName());
    dialog.setLabelText(text);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoReset(false);
    // Shown at once: only while it is up do the other windows take no commands.
    dialog.setMinimumDuration(0);
    dialog.show();

    return work([&](int done, int total) {
        if (dialog.wasCanceled()) return false;
        dialog.setMaximum(total);
        dialog.setValue(done);
        QCoreApplication::processEvents();
        return !dialog.wasCanceled();
    });
}

bool WatchJob(QWidget* parent, const QString& text, const CMltAvi& engine, FrameRange range) {
    constexpr std::chrono::milliseconds kRest{10};
    return RunWithProgress(parent, text, [&](const RenderProgress& progress) {
        bool going = true;
        AwaitCondition(
            [&] {
                going = progress(std::clamp(engine.GetCurrentFrame() - range.start, 0, range.length),
                                 range.length);
                return !going || !engine.IsBusy();
            },
            {.rest = kRest});
        return going;
    });
}

}  // namespace vindral
